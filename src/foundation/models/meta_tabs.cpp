/*
 * Matches text against each tab's name and decimal number: "Home" and "3" both give `Home`, while
 * "home" and "03" give nothing.
 */
#include "foundation/models/meta_tabs.hpp"

#include <string>

namespace moraine {

std::optional<MetaTabs> ParseMetaTab(std::string_view text) {
    for (const engine::EnumEntry& entry : engine::EnumEntries<MetaTabs>()) {
        if (text == entry.Name || text == std::to_string(entry.Value)) {
            return static_cast<MetaTabs>(entry.Value);
        }
    }
    return std::nullopt;
}

}  // namespace moraine
