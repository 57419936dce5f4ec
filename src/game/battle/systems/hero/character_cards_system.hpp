#pragma once

#include "game/battle/i_system.hpp"

namespace moraine {

class MoraineLevelData;

// Hands the hero the cards that it has been granted, and takes those that it has lost.
class CharacterCardsSystem : public ISystem {
public:
    explicit CharacterCardsSystem(MoraineLevelData& levelData) : _levelData(levelData) {}
    void OnUpdate() override;

private:
    MoraineLevelData& _levelData;
};

}  // namespace moraine
