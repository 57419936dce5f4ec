/*
 * The keys a character's animations are looked up by, and dictionaries that give a key a string or
 * an integer.
 */
#pragma once

#include <string>

#include "foundation/utils/serializable_dictionary.hpp"

namespace moraine {

BOOST_DEFINE_ENUM_CLASS(AnimationKey, None, Idle, Walk, Attack, TakeDamage, Die, Action)

using CharacterAnimationDictionary = SerializableDictionary<AnimationKey, std::string>;
using CharacterAnimationSpeedDictionary = SerializableDictionary<AnimationKey, int>;

}  // namespace moraine
