#pragma once

#include <cstdint>

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class MoraineUserController;

// The player's gold on the home screen. It counts up or down to every new amount.
class MetaValuePanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(MoraineUserController& userController) { _userController = &userController; }

protected:
    void OnCreate() override;

private:
    void MetaValueChanged(std::int64_t oldValue, std::int64_t newValue);

    engine::Ref<engine::Text> _metaValueText;
    MoraineUserController* _userController = nullptr;
};

}  // namespace moraine
