/*
 * Names the ways to attack and the kinds of projectile, and describes both enums to Boost so that
 * their names can be looked up.
 */
#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

enum class AttackType { Melee = 1, Range };
BOOST_DESCRIBE_ENUM(AttackType, Melee, Range)

enum class ProjectileType {
    // The values count up from here to 18 for `MagicBall`, so an insertion shifts those after it.
    Default = 1,
    Eye,
    Cactus,
    Bat,
    BigBat,
    Ghost,
    BigGhost,
    UFO,
    Blaster,
    BigBlaster,
    Druid,
    Wasp,
    Fakir,
    Magician,
    Lightning,
    Fireball,
    Arrow,
    MagicBall
};
BOOST_DESCRIBE_ENUM(ProjectileType, Default, Eye, Cactus, Bat, BigBat, Ghost, BigGhost, UFO, Blaster,
                    BigBlaster, Druid, Wasp, Fakir, Magician, Lightning, Fireball, Arrow, MagicBall)

}  // namespace moraine
