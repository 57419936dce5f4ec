#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/data/ordered_map.hpp"
#include "game/board/level/cell_property_type.hpp"

namespace moraine {

// One way in which a level can be dealt.
struct SeedModel {
    int Seed = 0;
    std::vector<int> DiceRolls;
    std::string FlowId;
    std::vector<std::vector<CellPropertyType>> Field;  // a row for each lap, an entry for each cell
};
BOOST_DESCRIBE_STRUCT(SeedModel, (), (Seed, DiceRolls, FlowId, Field))

// For each type, the candidate ids of its first content in a level, of its second, and so on.
using Flow = engine::OrderedMap<CellPropertyType, std::vector<std::vector<std::string>>>;

struct FieldModel {
    std::vector<SeedModel> Seeds;
    engine::OrderedMap<std::string, Flow> Flows;
};
BOOST_DESCRIBE_STRUCT(FieldModel, (), (Seeds, Flows))

}  // namespace moraine
