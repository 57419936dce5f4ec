#pragma once

#include "game/battle/state/base_battle_state_handler.hpp"

namespace moraine {

class BaseCharacter;

// The states of a fight, in the order in which they come.

// Makes the enemy and sets the fight's terms.
class SpawnEnemiesStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;

private:
    void Spawn();
};

// Brings the enemy in and lines up the turns.
class BattleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;

private:
    void CreateFightQueue();
};

// Lets the hero use the skills that the last turn has set off.
class CheckSkillsBattleHandlerState : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
    void HandleUpdate() override;
};

// Hands out the next turn, unless the rounds are used up.
class BattleSelectTurnCharacterState : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void HandleUpdate() override;

private:
    void GiveTurn(BaseCharacter& character);
};

// A won fight always ends here, even when the enemy fell out of turn.
class PlayerTurnBattleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
    void HandleUpdate() override;

private:
    void WinFight();
    void OfferMiniBossCards();
};

class EnemyTurnBattleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
    void HandleUpdate() override;
};

// The level is lost.
class BattleOverBattleStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
};

// The level is won.
class WinStateHandler : public BaseBattleStateHandler {
public:
    using BaseBattleStateHandler::BaseBattleStateHandler;
    void OnEnter() override;
};

}  // namespace moraine
