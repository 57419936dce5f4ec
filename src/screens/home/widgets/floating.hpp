#pragma once

#include "engine/core/geometry.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Lets a piece of scenery swing gently about its place.
class Floating : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

protected:
    void OnCreate() override;

private:
    engine::Vec2 _offset{0, 24};  // to the far end of the swing
    float _duration = 2;          // of one way
};

}  // namespace moraine
