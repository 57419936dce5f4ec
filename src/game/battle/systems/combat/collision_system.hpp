#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "game/battle/i_system.hpp"

namespace moraine {

class BaseProjectile;
class MoraineLevelData;
class PoolManager;

// Queues the hit of a projectile that has arrived, and sends it on to its next target or back to its pool.
class CollisionSystem : public ISystem {
public:
    CollisionSystem(MoraineLevelData& levelData, PoolManager& poolManager)
        : _levelData(levelData), _poolManager(poolManager) {}
    void OnUpdate() override;

private:
    void Collide(std::vector<engine::Ref<BaseProjectile>>& projectiles);
    // True while it has further targets.
    bool Land(BaseProjectile& projectile);

    MoraineLevelData& _levelData;
    PoolManager& _poolManager;
};

}  // namespace moraine
