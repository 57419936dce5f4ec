#pragma once

#include "engine/core/ref.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class MetaSettingsPanel;

// The gear that opens and closes the home screen's settings.
class MetaSettingsButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

protected:
    void OnCreate() override;

private:
    void OnClick();

    engine::Ref<MetaSettingsPanel> _metaSettingsPanel;
    bool _showed = false;
};

}  // namespace moraine
