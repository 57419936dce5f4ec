#pragma once

#include "game/battle/model/battle_enemy_type.hpp"
#include "game/board/level/cell_property_type.hpp"
#include "game/board/level/event_type.hpp"

namespace moraine {

// Both throw std::out_of_range for a value that they do not cover.
namespace FieldUtil {

bool IsHealEvent(EventType type);
BattleEnemyType GetBattleEnemyType(CellPropertyType type);

}  // namespace FieldUtil

}  // namespace moraine
