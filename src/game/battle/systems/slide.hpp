#pragma once

#include <algorithm>

#include "engine/scene/node.hpp"

namespace moraine {

// A straight move in the world that its owner advances frame by frame.
struct Slide {
    // Places the node and then goes on by `step`, a fraction of the way. True once the node has arrived.
    bool Advance(engine::Node& node, float step) {
        const bool arrived = Progress >= 1;
        node.SetWorldPosition(arrived ? To : glm::mix(From, To, Progress));
        Progress += step;
        return arrived;
    }

    engine::Vec2 From{0};
    engine::Vec2 To{0};
    float Progress = 0;
};

}  // namespace moraine
