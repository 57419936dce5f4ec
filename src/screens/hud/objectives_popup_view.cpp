/*
 * Tells the player how many laps the level asks for, by putting the configured rounds into a
 * translated line and folding the popup out and in.
 */
#include "screens/hud/objectives_popup_view.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "online/locale/locale_controller.hpp"
#include "screens/hud/fold_animation.hpp"

namespace moraine {
namespace {

constexpr float ShowDelay = 1;
constexpr float HoldTime = 1.5f;

}  // namespace

ENGINE_REGISTER(ObjectivesPopupView, _lapsText);

engine::Task<> ObjectivesPopupView::ShowPopup() {
    const int laps = _userController->GetState()->MoraineLevelData()->LevelConfig.Rounds;
    _lapsText->Value = StringExtensions::ReplaceAll(_localeController->GetTranslation("hud_objective_laps"),
                                                    "{0}", std::to_string(laps));
    // The task ends when the popup is gone, after 1 + 0.3 + 1.5 + 0.3 = 3.1 seconds; DicePanel
    // waits for it before sliding in the roll button.
    return HideShow();
}

engine::Task<> ObjectivesPopupView::HideShow() {
    return UnfoldAndFold(GetNode(), ShowDelay, HoldTime);
}

}  // namespace moraine
