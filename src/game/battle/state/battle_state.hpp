/*
 * Names the states of the battle, which `BattleSystem` uses as keys to find their handlers.
 */
#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

enum class BattleState {
    None = 0,
    Waiting = 1,
    PlayerTurn = 3,
    EnemyTurn = 5,
    BattleOver = 6,
    Idle = 7,
    PlayerRun = 9,
    Delay = 12,
    SelectCardState = 13,
    SelectState = 16,
    SpawnEnemies = 17,
    Battle = 18,
    SelectTurnCharacter = 19,
    CheckSkills = 20,
    Win = 21,
    StopRun = 22
};
// A new state has to be added to this list too, or Boost.Describe won't know it.
BOOST_DESCRIBE_ENUM(BattleState, None, Waiting, PlayerTurn, EnemyTurn, BattleOver, Idle, PlayerRun, Delay,
                    SelectCardState, SelectState, SpawnEnemies, Battle, SelectTurnCharacter, CheckSkills, Win,
                    StopRun)

}  // namespace moraine
