#pragma once

#include <cstdint>

#include "engine/data/enum_names.hpp"

namespace moraine {

enum class RewardType { none = 0, gold = 1, inventory = 3, randomRecipe = 4 };
BOOST_DESCRIBE_ENUM(RewardType, none, gold, inventory, randomRecipe)

// Where a reward is paid from. Under any source but NONE the shown amount waits for that source's release.
enum class RewardSource : std::int16_t { NONE, REWARD_WINDOW, GAME_TASK, COMPLETE_LEVEL };
BOOST_DESCRIBE_ENUM(RewardSource, NONE, REWARD_WINDOW, GAME_TASK, COMPLETE_LEVEL)

enum class Rarity { Common = 1, Uncommon, Rare, Epic, Legend, Myth };
BOOST_DESCRIBE_ENUM(Rarity, Common, Uncommon, Rare, Epic, Legend, Myth)

}  // namespace moraine
