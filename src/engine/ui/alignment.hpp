#pragma once

#include <boost/describe/enum.hpp>

#include "engine/core/geometry.hpp"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// The place in a rectangle, as fractions with y up.
inline Vec2 AlignmentFractions(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

}  // namespace engine
