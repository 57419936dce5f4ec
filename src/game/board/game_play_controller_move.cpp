/*
 * Plays one roll, from the dice throw to the cell where the pin stops. MakeMoveAsync marks the
 * board as moving and hands over to PlayMove, which walks the pin one cell at a time. After each
 * step CheckCellAsync may finish the lap or start the boss fight; if no boss ends the move, the
 * last cell is landed on and its content processed. _currentCellId and Round advance during the
 * walk, while _move keeps the cell and lap from which it began.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/core/time.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/battle/systems/level/events_spawn_system.hpp"
#include "game/board/cells/cell_properties_controller.hpp"
#include "game/board/cells/cell_property_processor_utils.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "game/board/views/cell_view.hpp"
#include "game/board/views/dice_view.hpp"
#include "game/board/views/field_view_controller.hpp"
#include "game/board/views/player_pin_view.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/hud/dice_panel.hpp"
#include "tutorial/tutorial_activity.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

namespace {

using CellPropertyProcessorUtils::SetRollButton;

constexpr float StopSeconds = 0.7f;
constexpr float PinSpeed = 2;
constexpr float TutorialPinSpeed = 0.5f;
constexpr float PausePerIdleSecond = 0.05f;

// Null content is allowed: both casts then give null and the text is empty, so StopRun shows no
// banner.
std::string BannerText(const ICellProperty* content) {
    if (const auto* miniGame = dynamic_cast<const MiniGameModel*>(content)) {
        return miniGame->Title;
    }
    const auto* event = dynamic_cast<const EventModel*>(content);
    return event ? event->HeaderText : "";
}

// Nothing starts under a tutorial's bubble that waits for a tap or is still being read.
engine::Task<> WhileTheTutorialHoldsTheBoard() {
    return engine::WaitWhile([] { return TutorialActivity::Current().HoldsBoard; });
}

}  // namespace

bool GamePlayController::CanRoll(int roll) const {
    if (!_levelData) {  // between levels
        return false;
    }
    const LevelState& level = _levelData->LevelState;
    const bool paused = _sceneController && _sceneController->IsPause();
    // An accepted roll is at most one full loop, so it comes to the start cell no more than once:
    // with 20 cells, 20 is accepted and 21 refused.
    return !_isMoving && !paused && roll <= CellCount() && !level.Win && !level.Lose;
}

void GamePlayController::DiceClickHandler() {
    auto* dicePanel = _viewManager.Get<DicePanel>(UiPanel::DicePanel);
    if (dicePanel && !_isMoving) {
        dicePanel->TryInvokeRoll();
    }
}

engine::Task<> GamePlayController::MakeMoveAsync(int steps) {
    // Set before the first await, so that CanRoll already refuses another roll while the dice are
    // being thrown.
    _isMoving = true;
    SetRollButton(_viewManager, false);
    bool levelGoesOn = true;
    try {
        levelGoesOn = co_await PlayMove(steps);
    } catch (...) {
        // The board is freed first, so a failing system lookup below can't leave it locked. The
        // battle is changed only if it is still in PlayerRun; the error then goes on to the
        // caller.
        EndMove(true);
        auto& battle = _sceneController->RequireSystem<BattleSystem>();
        if (battle.BattleState() == BattleState::PlayerRun) {
            battle.ChangeState(BattleState::StopRun);
        }
        throw;
    }
    EndMove(levelGoesOn);
}

void GamePlayController::EndMove(bool freeRollButton) {
    _isMoving = false;
    if (freeRollButton) {
        SetRollButton(_viewManager, true);
    }
}

// False when the move has ended in the boss fight, however that went.
engine::Task<bool> GamePlayController::PlayMove(int steps) {
    co_await _fieldViewController->DiceView().ThrowDice(steps);
    BeginMove(steps);
    StartRun();

    for (int step = 0; step < steps; ++step) {
        ICell* cell = GetNextCellPointId(_currentCellId);
        if (!cell) {
            throw std::runtime_error("The board's loop is broken at " + _currentCellId);
        }
        co_await WhileTheTutorialHoldsTheBoard();
        co_await MovePlayerToCellPointAsync(*cell);
        // A boss fight drops the steps that are left: a roll of 5 that meets the boss on its
        // second step never walks the other 3. After an ordinary lap the loop goes on.
        if (co_await CheckCellAsync(*cell)) {
            co_return false;
        }
    }
    _fieldViewController->JumpCells(_currentCellId);

    // A roll of zero enters no cell, so the run stops without a banner and the cell under the pin
    // isn't processed again.
    if (steps <= 0) {
        co_await StopRun(nullptr);
    } else if (!co_await Land(CurrentCell())) {
        co_return true;
    }
    if (_userData->SavedRun) {
        _userData->SavedRun->CurrentRound = Round.Value();
    }
    co_return true;
}

void GamePlayController::BeginMove(int steps) {
    _move = {.StartCell = &CurrentCell(), .StartLap = Round.Value(), .DiceValue = steps};
    _move.StopCell = &GetStopMoveCell(steps);
    // Must follow the lines above, as CellTutorCheck reads StopCell and DiceValue; guarded, so
    // that a failing hint doesn't stop the move.
    if (IsTutorLoc) {
        engine::Guarded([this] { CellTutorCheck(); });
    }
}

void GamePlayController::StartRun() {
    _sceneController->RequireSystem<BattleSystem>().ChangeState(BattleState::PlayerRun, false);
    _sceneController->RequireSystem<EventsSpawnSystem>().HideEvent();
}

engine::Task<> GamePlayController::StopRun(CellPropertyPtr content) {
    SignalStopMove();
    _sceneController->RequireSystem<BattleSystem>().ChangeStateWithDelay(BattleState::StopRun, StopSeconds);
    if (const std::string text = BannerText(content.get()); !text.empty()) {
        _sceneController->RequireSystem<EventsSpawnSystem>().SpawnEvent(text);
    }
    co_await engine::Delay(StopSeconds);
}

// False when the cell has nothing to run.
engine::Task<bool> GamePlayController::Land(ICell& cell) {
    const bool hasContent = SetCellProperty(cell);
    const CellPropertyType type = hasContent ? cell.PropertyType() : CellPropertyType::None;
    const CellPropertyPtr content = hasContent ? cell.CellProperty() : nullptr;
    co_await StopRun(content);
    co_await WhileTheTutorialHoldsTheBoard();
    // Sent before the content is processed, so the statistic holds the hero's values on arrival.
    SendStata("roll", _move.DiceValue, "");
    if (!co_await _cellPropertiesController.ProcessCellAsync(type, content)) {
        co_return false;
    }
    if (_userData->SavedRun) {
        _userData->SavedRun->CurrentCellID = cell.Id();
    }
    _userController.SaveUserData(true, true);
    co_return true;
}

// What happens at every cell that the pin passes or reaches. True when it was the boss's.
engine::Task<bool> GamePlayController::CheckCellAsync(ICell& cell) {
    // Read and cleared in one go, so that the start cell is transformed once, on the step after
    // the lap end that set the flag, when the pin has moved on.
    const bool hasBossChip = std::exchange(_needBossChange, false);
    if (hasBossChip) {
        _fieldViewController->TransformStartCellToBoss();
    }
    if (!cell.IsStartPoint()) {
        co_return false;
    }
    if (IsLastLap()) {
        co_await FightBoss();
        co_return true;
    }
    // Compared with the coming round, because FinishLap raises Round only afterwards: with 3
    // rounds, the flag is set at the end of lap 2.
    _needBossChange = _levelData->LevelConfig.Rounds == Round.Value() + 1;
    co_await FinishLap(hasBossChip);
    co_return false;
}

engine::Task<> GamePlayController::FightBoss() {
    const CellPropertyPtr boss = _modelsController.GetBattleBoss(0);
    SendStata("roll", _move.DiceValue, "");
    SignalStopMove();
    co_await WhileTheTutorialHoldsTheBoard();
    if (co_await _cellPropertiesController.ProcessBossBattleAsync(boss)) {
        _sceneController->RequireSystem<BattleSystem>().ChangeState(BattleState::StopRun);
    }
}

engine::Task<> GamePlayController::FinishLap(bool skipStartCell) {
    // A lap whose reward is missing must still count, or the boss could never be reached.
    CellPropertyPtr reward;
    engine::Guarded([&] { reward = _modelsController.GetRoundReward(Round.Value()); });
    co_await _cellPropertiesController.ProcessRoundRewardAsync(reward);

    // Raised after the reward was fetched for the lap just finished, and before the cells are
    // reconstructed for the new one.
    Round.Set(Round.Value() + 1);
    if (IsTutorLoc && Round.Value() == 2) {
        _signalBus.Fire(TutorialStartSignal{"first_lap"});
    }
    ResetCells(skipStartCell);
    co_await ReconstructCells(Round.Value(), skipStartCell, true);
}

engine::Task<> GamePlayController::MovePlayerToCellPointAsync(ICell& cell) {
    // Presses the cell being left. MovePlayerPinAsync presses the one reached, which
    // _currentCellId names by then.
    PressCurrentCell(1);
    _currentCellId = cell.Id();
    const engine::Vec2 start = playerPinView->GetNode().WorldPosition();
    const engine::Vec2 end = PinPosition(cell);
    const bool rightward = end.x >= start.x;
    const float speed = TutorialActivity::Current().IsTutorialActive ? TutorialPinSpeed : PinSpeed;

    // On the way to a cell that is drawn later, the pin must not pass behind it.
    playerPinView->SetSortOrder(std::max(playerPinView->GetSortOrder(), cell.SortOrder() + 1));
    // The walk is shortened by the same factor that is passed on as the speed, so the two match: 1
    // second of animation takes 0.5 seconds at PinSpeed and 2 in a tutorial.
    const float walk = playerPinView->GetWalkAnimDuration(PlayerPinView::AnimWalkName, rightward);
    co_await MovePlayerPinAsync(start, end, walk / speed, speed);
    // The order may drop only now: a pin at 6 bound for a cell at 3 walks at 6 and ends at 4.
    playerPinView->SetSortOrder(cell.SortOrder() + 1);

    // Rounded to whole seconds: 2.8 counts as 3 and pauses for 0.15 seconds, while 0.4 becomes 0
    // and gives no pause.
    const float idle =
        std::nearbyint(playerPinView->GetWalkAnimDuration(PlayerPinView::AnimIdleName, rightward));
    if (idle > 0) {
        co_await engine::Delay(idle * PausePerIdleSecond);
    }
}

engine::Task<> GamePlayController::MovePlayerPinAsync(engine::Vec2 start, engine::Vec2 end, float duration,
                                                      float speedMultiplier) {
    playerPinView->MakeMoveAsync(start.x <= end.x, speedMultiplier);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::Delta();
        // Capped at 1, as the last frame can overshoot: 0.52 of 0.5 seconds still puts the pin
        // exactly at the end.
        playerPinView->GetNode().SetWorldPosition(start + (end - start) * std::min(elapsed / duration, 1.f));
        co_await engine::NextFrame();
    }
    playerPinView->GetNode().SetWorldPosition(end);
    PressCurrentCell(speedMultiplier);
}

void GamePlayController::PressCurrentCell(float speedMultiplier) const {
    if (CellView* chip = CurrentCell().CellPoint().View()) {
        chip->PlayPressAnimAsync(speedMultiplier);
    }
}

}  // namespace moraine
