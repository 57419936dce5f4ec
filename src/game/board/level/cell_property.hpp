#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/board/level/cell_property_type.hpp"

namespace moraine {

// The content of a cell: one entry of a field file.
struct ICellProperty {
    virtual ~ICellProperty() = default;
    virtual CellPropertyType PropertyType() const = 0;

    std::string Id;
};
BOOST_DESCRIBE_STRUCT(ICellProperty, (), (Id))

}  // namespace moraine
