#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// A sprite in the world, with its origin on the node.
class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    // What it covers, in the node's space.
    Rect LocalBounds() const;
    void Draw(Painter& painter) const override;

    AssetPtr<engine::Sprite> Sprite;
    std::optional<Vec2> Size;  // stretches, slices or tiles the sprite to this size
    bool Tiled = false;
    bool FlipX = false;
};

}  // namespace engine
