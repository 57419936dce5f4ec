/*
 * Tests, intersects and joins upright rectangles given by their least corner and size.
 */
#pragma once

#include "engine/core/geometry.hpp"

namespace engine {

// Strict on all sides: rectangles that merely share an edge do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Min.x + b.Size.x && b.Min.x < a.Min.x + a.Size.x && a.Min.y < b.Min.y + b.Size.y &&
           b.Min.y < a.Min.y + a.Size.y;
}

// Without a size if they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min, b.Min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

// The smallest rectangle around both, with any gap between them.
inline Rect Union(const Rect& a, const Rect& b) {
    const Vec2 min = glm::min(a.Min, b.Min);
    return {min, glm::max(a.Max(), b.Max()) - min};
}

}  // namespace engine
