/*
 * Scrolls tiled layers by widening each sprite by the distance run since the last call times its
 * factor, and moving its node left by half the gain.
 */
#include "game/board/views/background_parallax.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(BackgroundParallax, layers);

void BackgroundParallax::OnCreate() {
    for (ParallaxLayer& layer : layers) {
        if (layer.spriteRenderer) {
            layer.startHalfXSize = layer.spriteRenderer->LocalBounds().Size.x * 0.5f;
        }
    }
}

void BackgroundParallax::Move(float value) {
    const float delta = value - std::exchange(_previousValueX, value);
    for (const ParallaxLayer& layer : layers) {
        if (!layer.spriteRenderer) {
            continue;
        }
        engine::Vec2 size = layer.spriteRenderer->LocalBounds().Size;
        size.x += delta * layer.parallaxFactor;
        layer.spriteRenderer->Size = size;

        engine::Node& node = layer.spriteRenderer->GetNode();
        // With scale 1, a layer 10 wide that grows to 12 gets x = 5 - 6 = -1, so its right edge
        // stays at 5.
        node.SetWorldPosition(
            {(layer.startHalfXSize - size.x * 0.5f) * GetNode().Scale.x, node.WorldPosition().y});
    }
}

}  // namespace moraine
