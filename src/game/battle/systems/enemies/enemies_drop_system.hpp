#pragma once

#include "game/battle/i_system.hpp"
#include "game/battle/pools/object_pool.hpp"

namespace moraine {

class DropsCanvas;
class EnemyDrop;
class MoraineLevelData;

// Shows the queued gold and experience labels at their enemies.
class EnemiesDropSystem : public ISystem, public engine::Scope {
public:
    EnemiesDropSystem(const DropsCanvas& canvas, MoraineLevelData& levelData);

    void OnUpdate() override;
    void Dispose() override { Cancel(); }

private:
    MoraineLevelData& _levelData;
    CopyStack<EnemyDrop> _enemyDropPool;
};

}  // namespace moraine
