#pragma once

#include <memory>

#include "engine/core/geometry.hpp"
#include "foundation/config/abilities_model.hpp"
#include "game/battle/i_system.hpp"
#include "game/battle/model/attack_types.hpp"
#include "game/battle/model/vfx_type.hpp"

namespace engine {
class Node;
}  // namespace engine

namespace moraine {

class BaseCharacter;
class CoreCharacter;
class MoraineLevelData;
class PoolManager;

// Carries out the activated abilities of one type. With no enemy left, its launches do nothing.
class BaseAbilitySystem : public ISystem {
public:
    BaseAbilitySystem(MoraineLevelData& levelData, PoolManager& poolManager)
        : _levelData(levelData), _poolManager(poolManager) {}

protected:
    // Conjured at the first enemy: a warning sign, and a spark that carries the hit in from one side.
    struct Strike {
        engine::Vec2 StartOffset;
        int Speed;
        VFXType Warning;
        engine::Node& (BaseCharacter::*WarningAnchor)() const;
        float WarningDuration;
        VFXType AfterHit;
    };

    CoreCharacter& Hero() const;
    // Takes the oldest activation of the type out of the fight's list; null when there is none.
    std::shared_ptr<const ActiveAbility> TakeActivation(AbilityType type);

    void ShowAtHand(VFXType type);
    // Level from the hero's hand, through every enemy.
    void Throw(const ActiveAbility& ability, ProjectileType type, VFXType afterHit);
    void StrikeForEach(AbilityType type, const Strike& strike);

    MoraineLevelData& _levelData;

private:
    struct Flight {
        ProjectileType Type;
        engine::Vec2 Start;
        bool IsLevel;
        int Speed;
        VFXType AfterHit;
    };

    void Launch(const ActiveAbility& ability, const Flight& flight);

    PoolManager& _poolManager;
};

}  // namespace moraine
