#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

// Selects the text of a floating status.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(ViewStatusType, Heal, MaxHealth, Defense, Attack, Dodge, Counter, Crit, Combo, Miss,
    Exp, Gold, LevelUp, Sacrifice, Damage)
// clang-format on

}  // namespace moraine
