#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/data/enum_names.hpp"

namespace moraine {

// The rarity set of a level-up's card offer.
enum class CoreProgressionReward { Common, Epic, Legendary };
BOOST_DESCRIBE_ENUM(CoreProgressionReward, Common, Epic, Legendary)

struct CoreProgressionLevelModel {
    int Level = 0;
    std::int64_t Exp = 0;  // needed at this level
    CoreProgressionReward CardsRarity = CoreProgressionReward::Common;
};
BOOST_DESCRIBE_STRUCT(CoreProgressionLevelModel, (), (Level, Exp, CardsRarity))

// The hero's levels within one run.
struct CoreProgressionModel {
    // The first row of that level, or null.
    const CoreProgressionLevelModel* GetLevelProgression(int level) const;

    std::vector<CoreProgressionLevelModel> Levels;
};

}  // namespace moraine
