/*
 * Flips a flag at each tap of the button on its own node and passes it to the settings panel,
 * which shows or hides itself to match.
 */
#include "screens/home/settings/meta_settings_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "screens/home/settings/meta_settings_panel.hpp"

namespace moraine {

ENGINE_REGISTER(MetaSettingsButton, _metaSettingsPanel);

void MetaSettingsButton::OnCreate() {
    BaseUIController::OnCreate();
    GetNode().RequireComponent<engine::Button>().OnClick.Subscribe(*this, &MetaSettingsButton::OnClick);
}

void MetaSettingsButton::OnClick() {
    // The flag starts as false, so the first tap opens the panel and the second closes it.
    _showed = !_showed;
    _metaSettingsPanel->Show(_showed);
}

}  // namespace moraine
