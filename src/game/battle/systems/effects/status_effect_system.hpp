#pragma once

#include "game/battle/i_system.hpp"

namespace moraine {

class MoraineLevelData;

// Lets the timed statuses run out.
class StatusEffectSystem : public ISystem {
public:
    explicit StatusEffectSystem(MoraineLevelData& levelData) : _levelData(levelData) {}
    void OnUpdate() override;

private:
    MoraineLevelData& _levelData;
};

}  // namespace moraine
