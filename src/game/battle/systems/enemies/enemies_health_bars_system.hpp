#pragma once

#include <list>

#include "game/battle/i_system.hpp"
#include "game/battle/pools/object_pool.hpp"

namespace moraine {

class BaseCharacter;
class EnemyHealthBar;
class HealthBarCanvas;
class MoraineLevelData;

// Keeps a health bar under the hero and every living enemy.
class EnemiesHealthBarsSystem : public ISystem {
public:
    EnemiesHealthBarsSystem(const HealthBarCanvas& canvas, MoraineLevelData& levelData);

    void OnUpdate() override;
    void Dispose() override { _charactersBars.clear(); }

private:
    struct ShownBar {
        engine::Ref<BaseCharacter> Character;
        engine::Ref<EnemyHealthBar> Bar;
        engine::Scope Subscriptions = {};
    };

    void EnsureBar(BaseCharacter& character, bool isEnemy);
    // False when the bar has gone back to the pool.
    bool Follow(const ShownBar& shown);

    MoraineLevelData& _levelData;
    CopyStack<EnemyHealthBar> _healthBarsPool;
    std::list<ShownBar> _charactersBars;
};

}  // namespace moraine
