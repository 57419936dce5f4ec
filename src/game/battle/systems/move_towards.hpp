#pragma once

#include "engine/scene/node.hpp"

namespace moraine {

// Moves the node through the world by at most `step`, and never past the target.
inline void MoveTowards(engine::Node& node, engine::Vec2 target, float step) {
    const engine::Vec2 position = node.WorldPosition();
    const float distance = glm::distance(position, target);
    node.SetWorldPosition(distance <= step ? target : position + (target - position) * (step / distance));
}

}  // namespace moraine
