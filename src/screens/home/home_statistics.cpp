/*
 * Builds the common part of a home tab event, with the tab's name in lower case as the second
 * name.
 */
#include "screens/home/home_statistics.hpp"

#include <algorithm>
#include <cctype>

#include "engine/data/enum_names.hpp"

namespace moraine {

ActionsEventArguments TabEvent(std::string action, MetaTabs tab, std::string element) {
    std::string name = engine::EnumName(tab);
    // Taken as unsigned because tolower is undefined for negative values.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return {.name1 = "tabs", .actionType = std::move(action), .name2 = name, .name3 = std::move(element)};
}

}  // namespace moraine
