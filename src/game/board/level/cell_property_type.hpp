#pragma once

#include "engine/data/enum_names.hpp"

namespace moraine {

// The kind of content that a cell holds.
enum class CellPropertyType { None, Start, ChangeStats, EventHeal, Event, MiniGame, Enemy, MiniBoss, Boss };
BOOST_DESCRIBE_ENUM(CellPropertyType, None, Start, ChangeStats, EventHeal, Event, MiniGame, Enemy, MiniBoss,
                    Boss)

}  // namespace moraine
