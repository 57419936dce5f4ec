#pragma once

#include "game/battle/characters/base_character.hpp"
#include "game/battle/model/enemy_data.hpp"

namespace moraine {

// An enemy. It lives for one fight and holds no cards.
class BaseEnemy : public BaseCharacter {
    ENGINE_COMPONENT(BaseCharacter);

public:
    void Init(const moraine::EnemyData& enemyData, float timeMultiplier, MoraineLevelData& moraineLevelData,
              IBattleHost& host);

    void ChangeState(CharacterState characterState) override;
    void SetTimeMultiplier(float value);
    // Freezes it and parks it out of view.
    virtual void Reset();

    // Null before `Init`.
    moraine::EnemyData* EnemyData() const { return dynamic_cast<moraine::EnemyData*>(_characterData.get()); }
};

class WarriorEnemy : public BaseEnemy {
    ENGINE_COMPONENT(BaseEnemy);
};

}  // namespace moraine
