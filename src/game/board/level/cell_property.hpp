#pragma once

#include <memory>
#include <string>

#include <boost/describe/class.hpp>

#include "game/board/level/cell_property_type.hpp"

namespace moraine {

// The content of a cell: one entry of a field file.
struct ICellProperty {
    virtual ~ICellProperty() = default;
    virtual CellPropertyType PropertyType() const = 0;
    virtual std::string ToString() const { return Id; }

    std::string Id;
};
BOOST_DESCRIBE_STRUCT(ICellProperty, (), (Id))

using CellPropertyPtr = std::shared_ptr<const ICellProperty>;

}  // namespace moraine
