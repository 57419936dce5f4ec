/*
 * Holds the core table's fight settings; an update's speeds must be finite and above 0.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace moraine {

struct CoreModel {
    int RoundsLimit = 0;  // of one fight
    std::vector<float> GameSpeedMultipliers;
};
BOOST_DESCRIBE_STRUCT(CoreModel, (), (RoundsLimit, GameSpeedMultipliers))

}  // namespace moraine
