/*
 * Writes each new amount into the label at once; the old amount is not used.
 */
#include "screens/hud/panels/karst_core_value_panel.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(KarstCoreValuePanel, _coreValueText);

void KarstCoreValuePanel::SilverChanged(int, int newValue) {
    _coreValueText->Value = std::to_string(newValue);
}

}  // namespace moraine
