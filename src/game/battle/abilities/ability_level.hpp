#pragma once

#include "foundation/config/abilities_model.hpp"

namespace moraine {

// The grades of one ability, and the one that has been reached.
struct AbilityLevel {
    const BaseAbility& GetAbilityByLevel() const { return *Abilities.at(Level); }

    int Level = 0;
    AbilityList Abilities;
};

}  // namespace moraine
