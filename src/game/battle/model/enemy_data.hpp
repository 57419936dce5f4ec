#pragma once

#include "foundation/user/character_data.hpp"
#include "game/battle/model/enemy_type.hpp"

namespace moraine {

// The record of an enemy.
class EnemyData : public CharacterData {
public:
    // Takes over what tells one enemy from another, and none of the state of a fight.
    void Init(const EnemyData& data) {
        BaseStatsData = data.BaseStatsData;
        Type = data.Type;
        ProjectileType = data.ProjectileType;
        AttackType = data.AttackType;
    }

    EnemyType Type{};
};

}  // namespace moraine
