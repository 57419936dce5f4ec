#pragma once

#include "engine/core/geometry.hpp"
#include "game/battle/i_system.hpp"

namespace moraine {

class BaseCharacter;
class MoraineLevelData;

// Runs a melee attacker up to its target and back.
class CharactersMoveSystem : public ISystem {
public:
    explicit CharactersMoveSystem(MoraineLevelData& levelData) : _levelData(levelData) {}
    void OnUpdate() override;

private:
    void BeginRun(BaseCharacter& character);
    engine::Vec2 GetMovePoint(const BaseCharacter& character) const;
    // True on arrival.
    bool RunTo(BaseCharacter& character, engine::Vec2 point) const;
    void EndRun(BaseCharacter& character);

    MoraineLevelData& _levelData;
    engine::Vec2 _startPoint{0};
    engine::Vec2 _movePoint{0};
};

}  // namespace moraine
