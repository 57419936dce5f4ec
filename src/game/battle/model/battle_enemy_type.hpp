#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

// The kind of enemy of a fight.
enum class BattleEnemyType { Enemy, MiniBoss, Boss };
BOOST_DESCRIBE_ENUM(BattleEnemyType, Enemy, MiniBoss, Boss)

}  // namespace moraine
