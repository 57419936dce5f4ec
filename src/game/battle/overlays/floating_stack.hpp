#pragma once

#include <optional>

#include "engine/core/geometry.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// A text that floats up over the fight: a damage number, a status. Each showing, from its activation, makes
// it the newest.
class FloatingText : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // What it draws, in the world; nothing while it shows no text.
    std::optional<engine::Rect> Drawn() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps every floating text of the fight clear of the others, however many come, wherever they float and
// whatever their timing: of two that would meet, the older is pushed up above the newer, after the frame's
// tweens have moved them.
class FloatingStack : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    float Gap = 4;  // in the world

private:
    void LateUpdate() override;
};

}  // namespace moraine
