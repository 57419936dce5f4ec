#pragma once

#include <vector>

#include "engine/render/painter.hpp"

namespace engine {

// The pieces with which a sprite covers an area: repeated from its bottom left if tiled, or else stretched
// between whatever borders it has.
std::vector<Patch> SpritePatches(const Sprite& sprite, const Rect& area, bool tiled);

}  // namespace engine
