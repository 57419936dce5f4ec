/*
 * Names the stats a character can have and the map that holds a float for each; the numbers are
 * explicit and skip 6, 8 and 9.
 */
#pragma once

#include "engine/data/enum_names.hpp"
#include "engine/data/ordered_map.hpp"

namespace moraine {

enum class StatName {
    Damage = 1,
    Health = 2,
    Protection = 3,
    CritChance = 4,
    CritDamage = 5,
    Evasion = 7,
    CounterAttack = 10,
    ComboAttack = 11
};
BOOST_DESCRIBE_ENUM(StatName, Damage, Health, Protection, CritChance, CritDamage, Evasion, CounterAttack,
                    ComboAttack)

using StatMap = engine::OrderedMap<StatName, float>;

}  // namespace moraine
