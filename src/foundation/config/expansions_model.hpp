/*
 * Describes the content packs as plain records: each names a resource group and carries its
 * loading settings, bound from JSON through the described members.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "presentation/resources/resource_group.hpp"

namespace moraine {

// A content pack.
struct ExpansionModel {
    ResourceGroup ExpansionId{};
    bool AutoLoadToMemory = false;
    int LevelTrigger = 2;
    int RemoveAfter = -1;
};
BOOST_DESCRIBE_STRUCT(ExpansionModel, (), (ExpansionId, AutoLoadToMemory, LevelTrigger, RemoveAfter))

struct ExpansionsModel {
    std::vector<ExpansionModel> Expansions;
};
BOOST_DESCRIBE_STRUCT(ExpansionsModel, (), (Expansions))

}  // namespace moraine
