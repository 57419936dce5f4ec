#pragma once

#include "game/battle/i_system.hpp"

namespace moraine {

class BaseProjectile;
class MoraineLevelData;

// Flies every projectile towards its current target, as fast at one game speed as at another.
class ProjectileMoveSystem : public ISystem {
public:
    explicit ProjectileMoveSystem(MoraineLevelData& levelData) : _levelData(levelData) {}
    void OnUpdate() override;

private:
    void Move(BaseProjectile& projectile) const;

    MoraineLevelData& _levelData;
};

}  // namespace moraine
