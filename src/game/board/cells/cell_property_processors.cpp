/*
 * Runs the content of the simpler cells: start rewards, stat changes, mini-games and fights. Each
 * handler casts the content to its model, applies it through the shared utilities or opens a
 * window, and does nothing further when the cast fails. All but the mini-game handler also wait
 * until the windows they led to are gone.
 */
#include "game/board/cells/cell_property_processors.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/board/cells/cell_property_processor_utils.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/reward_models.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/hud/dice_panel.hpp"

namespace moraine {

using namespace CellPropertyProcessorUtils;

// Content may be null here, as a failed cast does not tell null from a wrong kind; the name is
// then left blank.
void BaseCellPropertyProcessor::ReportWrongContent(const CellPropertyPtr& cellProperty) {
    engine::Log::Error(
        fmt::format("{} is not a reward property", cellProperty ? cellProperty->ToString() : ""));
}

engine::Task<> StartCellPropertyProcessor::ProcessAsync(CellPropertyPtr cellProperty) {
    if (const auto reward = Expect<StartRewardModel>(cellProperty)) {
        PayReward(LevelData, *reward);
        co_await WaitWindowsQueueAsync(_viewManager);
    }
}

engine::Task<> ChangeStatsCellPropertyProcessor::ProcessAsync(CellPropertyPtr cellProperty) {
    const auto model = Expect<ChangeStatsModel>(cellProperty);
    if (!model) {
        co_return;
    }
    // The change is made before the popup, which only reports it, so a closed panel or an
    // interrupted popup costs the hero nothing.
    const StatChanges changes = ChangeStats(LevelData, *model);
    auto* dicePanel = _viewManager.Get<DicePanel>(UiPanel::DicePanel);
    if (dicePanel && !changes.empty()) {
        try {
            co_await dicePanel->ShowStatsPopup(changes);
        } catch (const engine::Cancelled&) {
            // A window has taken the panel's place. The stats have changed all the same.
        }
    }
    co_await WaitWindowsQueueAsync(_viewManager);
}

engine::Task<> MiniGameCellPropertyProcessor::ProcessAsync(CellPropertyPtr cellProperty) {
    constexpr float WindowShowDelay = 0.2f;
    // A plain cast instead of Expect: content of another kind ends the task without an error line.
    const auto model = std::dynamic_pointer_cast<const MiniGameModel>(cellProperty);
    if (!model) {
        co_return;
    }
    co_await engine::Delay(WindowShowDelay);
    const WindowOptions overTheBoard{.BlockSwitchPanel = true};
    switch (model->Type) {
        case MiniGameEventType::LudwigsTreasure:
            _viewManager.Show(Window::TreasureWindow, *model, overTheBoard);
            break;
        case MiniGameEventType::TreasureOfLuck:
            _viewManager.Show(Window::LuckTreasure, *model, overTheBoard);
            break;
        // Opens no window, but needs its own case to stay clear of the throw below.
        case MiniGameEventType::GoldChest:
            break;
        case MiniGameEventType::SuccessfulMerchant:
            _viewManager.Show(Window::LuckyMerchant, overTheBoard);
            break;
        case MiniGameEventType::FortuneWheel:
            _viewManager.Show(Window::WheelOfFortune, overTheBoard);
            break;
        default:
            throw std::out_of_range(fmt::format("Unknown mini-game type {}", model->Type));
    }
}

engine::Task<> BattleCellPropertyProcessor::ProcessAsync(CellPropertyPtr cellProperty) {
    if (const BattleEnemyModelPtr model = Expect<BattleEnemyModel>(cellProperty)) {
        // Windows left from the landing go first; only then is the roll button locked.
        co_await WaitWindowsQueueAsync(_viewManager);
        SetRollButton(_viewManager, false);
        // Returns after the reward and the windows that follow it have closed, so the button comes
        // back only when the board is free again.
        co_await StartBattleAsync(_sceneController, model, _viewManager);
        SetRollButton(_viewManager, true);
    }
}

}  // namespace moraine
