#pragma once

#include "engine/core/scope.hpp"
#include "game/battle/i_system.hpp"

namespace moraine {

class MoraineLevelData;

// Keeps the enemies' animations at the game speed.
class EnemiesTimeSystem : public ISystem, public engine::Scope {
public:
    explicit EnemiesTimeSystem(MoraineLevelData& levelData);
    void Dispose() override { Cancel(); }
};

}  // namespace moraine
