#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

// The key of an enemy's template.
enum class EnemyType { Warrior = 1, BigWarrior, Archer, BigArcher, Boss, Rouge, Mage, MoraineEnemy, Mimic };
BOOST_DESCRIBE_ENUM(EnemyType, Warrior, BigWarrior, Archer, BigArcher, Boss, Rouge, Mage, MoraineEnemy, Mimic)

}  // namespace moraine
