#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

// Darkens all that is drawn before it by its colour's alpha, over the whole window, the bars beside the view
// included, whatever its node's place and scale. Every renderer whose `Blend` is `Hole`, anywhere in the
// scene, is cut out of it.
class Dimmer : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    Dimmer() { Color = {0, 0, 0, 0}; }

    void Draw(Painter& painter) const override;
};

// A rounded hole in the dimmer, or a diamond one, centred on the node, whose edge fades. Its colour's alpha
// is how clear it is.
class SoftHole : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    SoftHole() { Blend = BlendMode::Hole; }

    void Draw(Painter& painter) const override;
    // What it clears, to the outside of the fading edge.
    Vec2 OuterSize() const;
    // Sets `Size` so that what it clears is `outer`, narrowing the fading edge if need be.
    void FitOuterSize(Vec2 outer);

    Vec2 Size{0};  // to the middle of the fading edge
    float CornerRadius = 60;
    float Softness = 60;   // the width of the edge
    bool Diamond = false;  // its corners at the middles of the sides of `Size`, and sharp

private:
    float Depth() const;  // from the centre to the nearest side
    float Fade() const;   // half the width of the fading edge
};

}  // namespace engine
