/*
 * Cycles the fight speed through the configured list and carries the choice to the label, the
 * running level and the user data. Showing the button applies the saved speed through the same
 * `SetMultiplier` that a click uses for the next one.
 */
#include "screens/hud/controls/speed_button.hpp"

#include <algorithm>

#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

ENGINE_REGISTER(SpeedButton, _text, _button);

void SpeedButton::Construct(ISceneManager& sceneManager, MoraineConfigsController& configsController,
                            MoraineUserController& userController, LocaleController& localeController) {
    _coreController = sceneManager.GetSceneController<MoraineCoreSceneController>();
    _configsController = &configsController;
    _userController = &userController;
    _localeController = &localeController;
}

engine::Task<> SpeedButton::Show() {
    _speedMultipliers = _configsController->GetModel()->CoreModel.GameSpeedMultipliers;
    // Keeps the list from being empty, which the modulo in `ChangeMultiplier` and the lookup in
    // `SetMultiplier` rely on.
    if (_speedMultipliers.empty()) {
        _speedMultipliers = {1};
    }
    _button->OnClick.Subscribe(*this, &SpeedButton::ChangeMultiplier);
    SetMultiplier(_userController->GetState()->SpeedMultiplier);
    return BaseUIController::Show();
}

void SpeedButton::ChangeMultiplier() {
    // With three speeds and index 2, (2 + 1) % 3 gives 0, so the last is followed by the first.
    SetMultiplier(_speedMultipliers[(_index + 1) % _speedMultipliers.size()]);
}

void SpeedButton::SetMultiplier(float speedMultiplier) {
    const auto found = std::ranges::find(_speedMultipliers, speedMultiplier);
    // `find` stops at the first exact match, so the configured speeds must differ for stepping to
    // reach them all. A saved 1.5 that is missing from {1, 2} gives index 0, and speed 1 is then
    // applied and saved in its place.
    _index = found == _speedMultipliers.end() ? 0 : found - _speedMultipliers.begin();
    const float speed = _speedMultipliers[_index];
    _text->Value = StringExtensions::ReplaceAll(_localeController->GetTranslation("Speed_count"), "{0}",
                                                "x" + engine::FloatText(speed));

    MoraineUserData& state = *_userController->GetState();
    const auto levelData = state.MoraineLevelData();
    // Without a level the label and the index have changed, but nothing is applied or saved.
    if (!levelData) {
        return;
    }
    // Setting the time directly would end the standstill, so the speed waits in the cache for the
    // pause button.
    if (_coreController && _coreController->IsPause()) {
        _coreController->CachedTimeMultiplier = speed;
    } else {
        levelData->TimeConfig.SetTimeMultiplier(speed);
    }
    state.SpeedMultiplier = speed;
    _userController->SaveUserData();
}

}  // namespace moraine
