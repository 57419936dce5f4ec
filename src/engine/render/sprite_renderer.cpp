/*
 * Draws a sprite about the node's origin: in one piece at its own size, or as patches that fill
 * `Size`.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/sprite_patches.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(SpriteRenderer, Sprite, Size, Tiled, FlipX);

Rect SpriteRenderer::LocalBounds() const {
    if (!Sprite) {
        return {};
    }
    const Vec2 size = Size.value_or(Sprite->Size);
    // As a fraction, so that it holds at any size; flipping turns 0.25 into 0.75.
    Vec2 origin = Sprite->Origin / Sprite->Size;
    if (FlipX) {
        origin.x = 1 - origin.x;
    }
    return {-origin * size, size};
}

void SpriteRenderer::Draw(Painter& painter) const {
    if (!Sprite) {
        return;
    }
    if (!Size) {
        painter.DrawSprite(*Sprite, {.X = {FlipX ? -1 : 1, 0}});
        return;
    }
    for (Patch patch : SpritePatches(*Sprite, {-Sprite->Origin / Sprite->Size * *Size, *Size}, Tiled)) {
        // Mirrors about the node: a patch from 10 to 30 runs from -10 to -30, its texture
        // coordinates unchanged.
        if (FlipX) {
            patch.Area.Min.x = -patch.Area.Min.x;
            patch.Area.Size.x = -patch.Area.Size.x;
        }
        painter.DrawPatch(Sprite.get(), patch);
    }
}

}  // namespace engine
