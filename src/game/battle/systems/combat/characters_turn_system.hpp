#pragma once

#include "game/battle/i_system.hpp"

namespace moraine {

class MoraineLevelData;

// Starts the attack of the character whose turn it is.
class CharactersTurnSystem : public ISystem {
public:
    explicit CharactersTurnSystem(MoraineLevelData& levelData) : _levelData(levelData) {}
    void OnUpdate() override;

private:
    MoraineLevelData& _levelData;
};

}  // namespace moraine
