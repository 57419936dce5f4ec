#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace moraine {

// One running test: the user's value in `slot` picks the postfix of the files in `configs`.
struct ABTestGroupModel {
    int slot = 0;
    std::vector<std::string> configs;
    std::vector<std::string> branches;  // the postfixes of branches 1 and up; branch 0 has none
};
BOOST_DESCRIBE_STRUCT(ABTestGroupModel, (), (slot, configs, branches))

struct ABTestModel {
    std::vector<ABTestGroupModel> activeTests;
};
BOOST_DESCRIBE_STRUCT(ABTestModel, (), (activeTests))

}  // namespace moraine
