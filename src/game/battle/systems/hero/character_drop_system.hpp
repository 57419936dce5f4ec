#pragma once

#include "game/battle/i_system.hpp"

namespace moraine {

class MoraineLevelData;

// Pays the experience and gold of each kill.
class CharacterDropSystem : public ISystem {
public:
    explicit CharacterDropSystem(MoraineLevelData& levelData) : _levelData(levelData) {}

    void PayKills();
    void OnUpdate() override { PayKills(); }

private:
    MoraineLevelData& _levelData;
};

}  // namespace moraine
