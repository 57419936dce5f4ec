#pragma once

#include <optional>
#include <string_view>

#include "engine/data/enum_names.hpp"

namespace moraine {

// The tabs of the home screen.
enum class MetaTabs { Shop = 1, Upgrades, Home, Equip, Map };
BOOST_DESCRIBE_ENUM(MetaTabs, Shop, Upgrades, Home, Equip, Map)

// By its exact name or its number.
std::optional<MetaTabs> ParseMetaTab(std::string_view text);

}  // namespace moraine
