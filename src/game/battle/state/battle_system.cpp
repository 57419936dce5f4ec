/*
 * Runs the battle as a state machine with one handler per state. `Start` builds the handlers and
 * enters `Waiting`; from then on `OnUpdate` drives the current handler, and handlers call
 * `ChangeState` to move on. The state, its data and the current handler are replaced together,
 * between the old handler's exit and the new one's entry.
 */
#include "game/battle/state/battle_system.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/battle/state/fight_states.hpp"
#include "game/battle/state/travel_states.hpp"

namespace moraine {

BattleSystem::BattleSystem(MoraineLevelData& moraineLevelData, ViewManager& viewManager, IBattleHost& host)
    : _moraineLevelData(moraineLevelData), _viewManager(viewManager), _host(host) {}

// Defined here because the header only declares the handler type, and `unique_ptr` needs the full
// type to delete it.
BattleSystem::~BattleSystem() = default;

void BattleSystem::Start() {
    // May be a local: each handler keeps the references in it, not the context itself.
    const BattleStateContext context{*this, _moraineLevelData, _viewManager, _host};
    _stateHandlers.emplace(BattleState::Delay, std::make_unique<DelayBattleStateHandler>(context));
    _stateHandlers.emplace(BattleState::Waiting, std::make_unique<WaitingBattleStateHandler>(context));
    _stateHandlers.emplace(BattleState::PlayerRun, std::make_unique<PlayerRunStateHandler>(context));
    _stateHandlers.emplace(BattleState::StopRun, std::make_unique<StopRunStateHandler>(context));
    _stateHandlers.emplace(BattleState::SelectCardState, std::make_unique<SelectCardStateHandler>(context));
    _stateHandlers.emplace(BattleState::Idle, std::make_unique<IdleStateHandler>(context));
    _stateHandlers.emplace(BattleState::SelectState, std::make_unique<SelectStateHandler>(context));
    _stateHandlers.emplace(BattleState::SpawnEnemies, std::make_unique<SpawnEnemiesStateHandler>(context));
    _stateHandlers.emplace(BattleState::Battle, std::make_unique<BattleStateHandler>(context));
    _stateHandlers.emplace(BattleState::CheckSkills,
                           std::make_unique<CheckSkillsBattleHandlerState>(context));
    _stateHandlers.emplace(BattleState::SelectTurnCharacter,
                           std::make_unique<BattleSelectTurnCharacterState>(context));
    _stateHandlers.emplace(BattleState::PlayerTurn, std::make_unique<PlayerTurnBattleStateHandler>(context));
    _stateHandlers.emplace(BattleState::EnemyTurn, std::make_unique<EnemyTurnBattleStateHandler>(context));
    _stateHandlers.emplace(BattleState::BattleOver, std::make_unique<BattleOverBattleStateHandler>(context));
    _stateHandlers.emplace(BattleState::Win, std::make_unique<WinStateHandler>(context));
    ChangeState(BattleState::Waiting);
}

void BattleSystem::OnUpdate() {
    // A pause holds back only the handler's update; `ChangeState` still works meanwhile.
    if (!_isPaused && _currentStateHandler) {
        _currentStateHandler->HandleUpdate();
    }
}

void BattleSystem::ChangeState(moraine::BattleState newState, std::any stateData) {
    engine::Log::Info(fmt::format("Change Battle state: {}", newState));
    if (_currentStateHandler) {
        _currentStateHandler->OnExit();
    }
    const auto handler = _stateHandlers.find(newState);
    // A state without a handler, such as `None`, is still entered, but nothing runs in it.
    _currentStateHandler = handler != _stateHandlers.end() ? handler->second.get() : nullptr;
    // Set before `OnEnter`, where handlers read it. This also ends the life of the previous
    // state's data, so references to that must not be kept across a change.
    _stateData = std::move(stateData);
    _battleState = newState;
    if (_currentStateHandler) {
        _currentStateHandler->OnEnter();
    }
    // Raises the argument, not `_battleState`, which a nested change may have moved on. When
    // `SpawnEnemies` leads to `PlayerRun`, listeners hear `PlayerRun` first, though it is the
    // later state.
    StateChanged.Raise(newState);
}

void BattleSystem::ChangeStateWithDelay(moraine::BattleState state, float delay) {
    // Stored first, so that the target is already known when `Delay` is entered.
    _delayState = state;
    ChangeState(BattleState::Delay, delay);
}

}  // namespace moraine
