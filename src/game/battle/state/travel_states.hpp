#pragma once

#include "engine/core/task.hpp"
#include "game/battle/state/base_battle_state_handler.hpp"

namespace moraine {

// The states between fights.

// Waits some battle time, then goes on to the machine's delay state.
class DelayBattleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
    void HandleUpdate() override;

private:
    float _delayTimer = 0;
    float _delay = 0;
};

// At rest, for as long as there is no enemy.
class WaitingBattleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void HandleUpdate() override;
};

// The hero runs, towards a fight if the state's data is true.
class PlayerRunStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
};

class StopRunStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override { StopRunning(); }
};

// Shows the card panel until the player has finished with it.
class SelectCardStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
    void HandleUpdate() override;
};

// Follows the fight's `IdleState`.
class IdleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void HandleUpdate() override;
};

class SelectStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
};

}  // namespace moraine
