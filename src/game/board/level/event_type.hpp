/*
 * Lists the kinds of event and describes them to Boost, so that their names can be read at run
 * time; a new kind goes into both lists.
 */
#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

enum class EventType {
    Lighthouse,
    Hut,
    Angel,
    Witch,
    Wreckage,
    Tower,
    Demon,
    WoundedSlime,
    StoneSpirit,
    Arena,
    Merchant,
    Nest,
    OptionalBattle,
    AncientHeritage,
    BanishEnemies
};
BOOST_DESCRIBE_ENUM(EventType, Lighthouse, Hut, Angel, Witch, Wreckage, Tower, Demon, WoundedSlime,
                    StoneSpirit, Arena, Merchant, Nest, OptionalBattle, AncientHeritage, BanishEnemies)

}  // namespace moraine
