/*
 * Defines the tables behind enemy spawning: templates by enemy type, a plain list of templates,
 * and a grid of scene points whose fields are described to Boost.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/scene/node.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "game/battle/model/enemy_type.hpp"

namespace moraine {

class BaseEnemy;

using EnemiesDictionary = SerializableDictionary<EnemyType, engine::PrefabOf<BaseEnemy>>;

struct EnemiesList {
    std::vector<engine::PrefabOf<BaseEnemy>> Enemies;
};

struct SpawnRow {
    std::vector<engine::Ref<engine::Node>> spawnPoint;
};
BOOST_DESCRIBE_STRUCT(SpawnRow, (), (spawnPoint))

// The points on which enemies appear.
struct SpawnMatrix {
    // x picks the entry in arrays and y the point within it; an index past either end throws.
    engine::Node& At(int x, int y) const { return *arrays.at(x).spawnPoint.at(y); }

    std::vector<SpawnRow> arrays;
};
BOOST_DESCRIBE_STRUCT(SpawnMatrix, (), (arrays))

}  // namespace moraine
