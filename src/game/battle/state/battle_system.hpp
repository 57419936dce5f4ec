#pragma once

#include <any>
#include <map>
#include <memory>

#include "engine/core/event.hpp"
#include "game/battle/i_system.hpp"
#include "game/battle/state/battle_state.hpp"

namespace moraine {

class BaseBattleStateHandler;
class IBattleHost;
class MoraineLevelData;
class ViewManager;

// The state machine that plays every fight of a level. A fight begins with `SpawnEnemies` and ends in
// `Waiting` (won), `Win` (the boss is beaten) or `BattleOver` (lost).
class BattleSystem : public ISystem, public engine::Scope {
public:
    BattleSystem(MoraineLevelData& moraineLevelData, ViewManager& viewManager, IBattleHost& host);
    ~BattleSystem() override;

    // `SpawnEnemies` takes a `BattleEnemyData`, `PlayerRun` a bool (true when a fight follows) and `Delay` a
    // float. When the enemy cannot be spawned it closes the battle window, returns to `Waiting` and throws.
    void ChangeState(moraine::BattleState newState, std::any stateData = {});
    // In battle seconds.
    void ChangeStateWithDelay(moraine::BattleState state, float delay);

    moraine::BattleState BattleState() const { return _battleState; }
    moraine::BattleState DelayState() const { return _delayState; }
    const std::any& StateData() const { return _stateData; }

    void Start() override;
    void OnUpdate() override;
    void Pause() override { _isPaused = true; }
    void UnPause() override { _isPaused = false; }
    void Dispose() override { Cancel(); }

    // Where entering a state leads on to others, the innermost comes first.
    engine::Event<moraine::BattleState> StateChanged;

private:
    MoraineLevelData& _moraineLevelData;
    ViewManager& _viewManager;
    IBattleHost& _host;
    std::map<moraine::BattleState, std::unique_ptr<BaseBattleStateHandler>> _stateHandlers;
    BaseBattleStateHandler* _currentStateHandler = nullptr;
    moraine::BattleState _battleState = moraine::BattleState::None;
    moraine::BattleState _delayState = moraine::BattleState::Delay;
    std::any _stateData;
    bool _isPaused = false;
};

}  // namespace moraine
