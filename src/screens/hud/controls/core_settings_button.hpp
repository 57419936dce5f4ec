#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class ViewManager;

// The door that opens the exit popup.
class CoreSettingsButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ViewManager& viewManager) { _viewManager = &viewManager; }

protected:
    void OnCreate() override;

private:
    void OnClick();

    ViewManager* _viewManager = nullptr;
};

}  // namespace moraine
