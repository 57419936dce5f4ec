#pragma once

#include <string>
#include <string_view>

#include "engine/data/enum_names.hpp"

namespace moraine {

// Content that is loaded and released as a whole. A value's name is its key in the catalogue.
enum class ResourceGroup {
    none = 0,
    core = 1,
    gui = 2,
    configs = 3,
    core_icons = 4,
    cheat = 5,
    vfx = 6,
    gui_loader = 7,
    fonts = 8,
    levels = 9,
    locations_images = 10,
    locations_backgrounds = 11,
    default_sound = 12,
    heroes_icons = 13,
    fields = 14,
    core_enemies = 15,
    location1 = 1001,
    location2 = 1002,
    location3 = 1003,
    location4 = 1004,
    location5 = 1005,
};
BOOST_DESCRIBE_ENUM(ResourceGroup, none, core, gui, configs, core_icons, cheat, vfx, gui_loader, fonts,
                    levels, locations_images, locations_backgrounds, default_sound, heroes_icons, fields,
                    core_enemies, location1, location2, location3, location4, location5)

// The kinds of owner that keep a group loaded. `Constant` never lets go.
enum class ResourceSource { Constant = 0, MetaScene = 1, KarstScene = 2, Levels = 3, Location = 4 };
BOOST_DESCRIBE_ENUM(ResourceSource, Constant, MetaScene, KarstScene, Levels, Location)

}  // namespace moraine
