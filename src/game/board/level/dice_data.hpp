#pragma once

#include <vector>

#include <boost/describe/class.hpp>

namespace moraine {

// The order in which a location's scripted seeds are used, and the one in use.
struct DiceData {
    int DiceRollIndex = 0;
    std::vector<int> DiceRollIndexes;
};
BOOST_DESCRIBE_STRUCT(DiceData, (), (DiceRollIndex, DiceRollIndexes))

}  // namespace moraine
