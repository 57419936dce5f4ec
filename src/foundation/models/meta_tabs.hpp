#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

// The tabs of the home screen.
enum class MetaTabs { Shop = 1, Upgrades, Home, Equip, Map };
BOOST_DESCRIBE_ENUM(MetaTabs, Shop, Upgrades, Home, Equip, Map)

}  // namespace moraine
