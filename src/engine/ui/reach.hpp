#pragma once

#include <optional>

#include "engine/core/geometry.hpp"

namespace engine {

struct DisplayItem;
class DisplayList;
class Node;

// Whether the node takes presses now: a selectable that is interactable, or any pointer handler, under canvas
// groups that allow interaction.
bool IsUsable(const Node& control);

// A window point where a press lands on `control` through `area`, one of its hit areas in `scene`: the middle
// of the area, or else a place nearer its edge that is not covered and that the input gate lets through.
std::optional<Vec2> PlaceThatReaches(const Node& control, const DisplayItem& area, const DisplayList& scene);

// Whether a finger can press a usable control at or within `target`, or the one that `target` lies within.
bool CanReach(const Node& target);

}  // namespace engine
