#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {
class Node;
}

namespace moraine {

class ViewManager;

// Where the tutorial's own words may stand: what they must leave uncovered, and the nearest free place.
// Rectangles are in the world, which the canvases share.
namespace tutorial_clearance {

// What a player reads or taps below `root`, but for what is below `skip`: its visible texts, and the pictures
// and buttons drawn with a sprite at least half opaque. What covers nearly all of `view` (a backdrop, a
// dimming) does not count.
void CollectShown(const engine::Node& root, const engine::Rect& view, std::vector<engine::Rect>& out,
                  const engine::Node* skip = nullptr);

// The titles, pictures and buttons of every open window.
std::vector<engine::Rect> OpenWindows(const ViewManager& viewManager, const engine::Rect& view);

bool Overlap(const engine::Rect& a, const engine::Rect& b);

// `wanted` moved up or down as little as it takes to cover none of `obstacles`, inside `area`, or nothing
// when there is no such place.
std::optional<engine::Rect> FreePlace(const engine::Rect& wanted, const std::vector<engine::Rect>& obstacles,
                                      const engine::Rect& area);

}  // namespace tutorial_clearance
}  // namespace moraine
