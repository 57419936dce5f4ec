#include "screens/hud/controls/core_settings_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

ENGINE_REGISTER(CoreSettingsButton);

void CoreSettingsButton::OnCreate() {
    BaseUIController::OnCreate();
    GetNode().RequireComponent<engine::Button>().OnClick.Subscribe(*this, &CoreSettingsButton::OnClick);
}

void CoreSettingsButton::OnClick() {
    _viewManager->Show(UiPanel::CoreSettingsPopup);
}

}  // namespace moraine
