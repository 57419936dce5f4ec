#pragma once

#include "engine/core/ref.hpp"
#include "game/battle/i_system.hpp"
#include "game/battle/model/vfx_type.hpp"

namespace moraine {

class CoreCharacter;
class MoraineLevelData;

// Owns the hero's health outside of hits: full at the start, shifted with its maximum, and healed.
class CharacterHealthSystem : public ISystem, public engine::Scope {
public:
    CharacterHealthSystem(CoreCharacter& character, MoraineLevelData& levelData);

    void OnUpdate() override;
    void Dispose() override { Cancel(); }

private:
    void OnMaxHealthChanged(float maxHealth);
    void UseHealCard();
    // A negative amount hurts, but never kills.
    void Heal(float amount, VFXType effect);

    engine::Ref<CoreCharacter> _character;
    MoraineLevelData& _levelData;
    float _maxHealth;
};

}  // namespace moraine
