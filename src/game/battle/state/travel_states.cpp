/*
 * Moves the battle machine between fights: each handler looks at the level's shared state and asks
 * the battle system for the next state. The data passed with a state change steers the delay and
 * run states, which read it as they are entered. Card selection and idling work through enum
 * fields in BattleContext, which these handlers both read and reset.
 */
#include "game/battle/state/travel_states.hpp"

#include <algorithm>

#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

namespace {
constexpr float RunUpTime = 0.5f;
constexpr float CardPanelCloseTime = 0.3f;
static_assert(std::max(RunUpTime, CardPanelCloseTime) <= TimeConfig::LongestPause);
}  // namespace

void DelayBattleStateHandler::OnEnter() {
    // The pointer form of any_cast gives null when the data is not a float, so such an entry waits
    // 0 instead of throwing.
    const auto* delay = std::any_cast<float>(&_battleSystem.StateData());
    _delay = delay ? *delay : 0;
    _delayTimer = 0;
}

void DelayBattleStateHandler::HandleUpdate() {
    _delayTimer += _levelData.TimeConfig.GetTimeDelta();
    if (_delay < _delayTimer) {
        _battleSystem.ChangeState(_battleSystem.DelayState());
    }
}

void WaitingBattleStateHandler::HandleUpdate() {
    if (_levelData.EnemiesManager.Enemies.empty()) {
        return;
    }
    if (_levelData.LevelState.GameStart) {
        _battleSystem.ChangeState(BattleState::PlayerRun);
        // Cleared once used, so that later passes through this state lead to PlayerTurn.
        _levelData.LevelState.GameStart = false;
    } else {
        _battleSystem.ChangeState(BattleState::PlayerTurn);
    }
}

void PlayerRunStateHandler::OnEnter() {
    const auto* fightFollows = std::any_cast<bool>(&_battleSystem.StateData());
    StartRunning();
    if (fightFollows && *fightFollows) {
        _battleSystem.ChangeStateWithDelay(BattleState::Battle, RunUpTime);
    }
}

void SelectCardStateHandler::OnEnter() {
    _viewManager.Show(UiPanel::CardsPanel);
    _levelData.BattleContext.CardSelectState = CardSelectState::Select;
}

void SelectCardStateHandler::HandleUpdate() {
    CardSelectState& selection = _levelData.BattleContext.CardSelectState;
    if (selection == CardSelectState::Selected) {
        _battleSystem.ChangeStateWithDelay(BattleState::Idle, CardPanelCloseTime);
        // The captured reference names the field in BattleContext, not a local, so the lambda can
        // run after this call has returned.
        engine::After(_battleSystem, CardPanelCloseTime, [&selection] { selection = CardSelectState::Wait; });
    }
}

void IdleStateHandler::HandleUpdate() {
    IdleState& idle = _levelData.BattleContext.IdleState;
    if (idle == IdleState::End) {
        idle = IdleState::None;
        _battleSystem.ChangeState(BattleState::SelectState);
    } else if (idle == IdleState::Run) {
        StartRunning();
        idle = IdleState::Wait;
    }
}

}  // namespace moraine
