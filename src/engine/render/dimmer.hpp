#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

// Darkens all that is drawn before it by its colour's alpha, over the whole view whatever its node's place
// and scale. Every renderer whose `Blend` is `Hole`, anywhere in the scene, is cut out of it.
class Dimmer : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    Dimmer() { Color = {0, 0, 0, 0}; }

    void Draw(Painter& painter) const override;
};

// A rounded hole in the dimmer, centred on the node, whose edge fades. Its colour's alpha is how clear it is.
class SoftHole : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    SoftHole() { Blend = BlendMode::Hole; }

    void Draw(Painter& painter) const override;

    Vec2 Size{0};  // to the middle of the fading edge
    float CornerRadius = 60;
    float Softness = 60;  // the width of the edge
};

}  // namespace engine
