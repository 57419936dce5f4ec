/*
 * Sorts board values into battle terms: whether an event heals, and which kind of enemy a cell's
 * fight has. Values outside the covered ones throw instead of falling back to a default.
 */
#include "foundation/utils/field_util.hpp"

#include <stdexcept>

namespace moraine {

bool FieldUtil::IsHealEvent(EventType type) {
    // Relies on the enumerators' order: an event placed before Lighthouse or after BanishEnemies
    // would be refused.
    if (type < EventType::Lighthouse || type > EventType::BanishEnemies) {
        throw std::out_of_range(fmt::format("type: {} is no kind of event", type));
    }
    return type == EventType::Lighthouse || type == EventType::Hut || type == EventType::Angel;
}

BattleEnemyType FieldUtil::GetBattleEnemyType(CellPropertyType type) {
    switch (type) {
        case CellPropertyType::Enemy:
            return BattleEnemyType::Enemy;
        case CellPropertyType::MiniBoss:
            return BattleEnemyType::MiniBoss;
        case CellPropertyType::Boss:
            return BattleEnemyType::Boss;
        default:
            throw std::out_of_range(fmt::format("type: {} is no kind of fight", type));
    }
}

}  // namespace moraine
