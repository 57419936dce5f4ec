/*
 * Puts a body skin and a sword skin on the skeleton together, when the component is created.
 */
#include "game/battle/characters/character_skin.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(CharacterSkin, _animation);

void CharacterSkin::OnCreate() {
    _animation->SetSkins({"basic", "weapon/basic_sword"});
}

}  // namespace moraine
