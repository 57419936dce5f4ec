/*
 * Writes one line of text, either the lap of the level or the round of a fight, and shows the icon
 * that belongs to it. Show subscribes to three sources whose callbacks end in Write, so the latest
 * change decides what is seen. When the battle goes back to waiting, the lap replaces the last
 * round.
 */
#include "screens/hud/panels/core_progress_bar.hpp"

#include <fmt/format.h>

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

ENGINE_REGISTER(CoreProgressBar, _progressText, _lapIcon, _roundIcon);

void CoreProgressBar::Construct(LocaleController& localeController, ISceneManager& sceneManager) {
    _scene = sceneManager.GetSceneController<MoraineCoreSceneController>();
    _roundLocale = localeController.GetTranslation("Round_title");
    _lapLocale = localeController.GetTranslation("Lap_title");
}

engine::Task<> CoreProgressBar::Show() {
    // These are kept in a scope of their own, so that Hide can end them while the component lives
    // on.
    _scene->RequireSystem<BattleSystem>().StateChanged.Subscribe(
        _subscriptions, [this](BattleState state) { StateChanged(state); });
    _scene->MoraineLevelData().BattleContext.RoundsComplete.Subscribe(
        _subscriptions, [this](int round) { UpdateRoundText(round); });
    // Last, so that the panel begins with the lap.
    _scene->Round().Subscribe(_subscriptions, [this](int lap) { UpdateLapText(lap); });
    return BaseUIController::Show();
}

engine::Task<> CoreProgressBar::Hide() {
    _subscriptions.Cancel();
    return BaseUIController::Hide();
}

// Needed for a panel destroyed without Hide, as the callbacks hold this.
void CoreProgressBar::OnDestroy() {
    _subscriptions.Cancel();
}

// The other states change nothing, so the last round stays in view until the battle waits again.
void CoreProgressBar::StateChanged(BattleState state) {
    if (state == BattleState::Waiting) {
        UpdateLapText(_scene->Round().Value());
    }
}

void CoreProgressBar::UpdateLapText(int lap) {
    if (_scene) {
        // Lap 2 of 10, with "Lap" as the translation, reads "Lap 2/10".
        Write(false, fmt::format("{} {}/{}", _lapLocale, lap, _scene->MoraineLevelData().LevelConfig.Rounds));
    }
}

void CoreProgressBar::UpdateRoundText(int round) {
    if (_scene) {
        Write(true,
              fmt::format("{} {}/{}", _roundLocale, round, _scene->MoraineLevelData().CoreModel.RoundsLimit));
    }
}

void CoreProgressBar::Write(bool inFight, std::string text) {
    _progressText->Value = std::move(text);
    _lapIcon->SetActive(!inFight);
    _roundIcon->SetActive(inFight);
}

}  // namespace moraine
