#pragma once

#include <optional>

#include "engine/core/geometry.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Keeps the texts that float up from its children clear of each other, however many come and whatever their
// timing: of two that would meet, the older (the earlier sibling) is pushed up above the newer, after the
// frame's tweens have moved them.
class FloatingStack : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // What a child draws, in the stack's own space; nothing while it shows no text.
    std::optional<engine::Rect> Drawn(const engine::Node& child) const;

    float Gap = 4;

private:
    void LateUpdate() override;
};

}  // namespace moraine
