#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

BOOST_DEFINE_ENUM_CLASS(CharacterState, None, Wait, Move, Attack, WaitTurn, TurnEnd, WaitNextWave,
                        StartBattle, TurnStart, UseAbilities)

// The steps of a melee attack: `Attack` is "strike now", `Wait` the strike under way.
BOOST_DEFINE_ENUM_CLASS(AttackState, None, MoveForward, Attack, MoveBackward, Wait)

}  // namespace moraine
