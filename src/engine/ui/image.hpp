#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

// A sprite fitted to the node's rectangle, sliced if it has borders. Without a sprite, plain colour; that of
// a dimmer behind a window covers the whole window, the bars beside the canvas too.
class Image : public Graphic {
    ENGINE_COMPONENT(Graphic);

public:
    // Gives the node the sprite's size.
    void SetNativeSize();
    void Draw(Painter& painter) const override;

    AssetPtr<engine::Sprite> Sprite;
    AssetPtr<engine::Sprite> OverrideSprite;  // shown in its place while set
    bool PreserveAspect = false;
    bool Tiled = false;
    engine::FillMethod FillMethod = engine::FillMethod::None;
    float FillAmount = 1;
    int FillOrigin = 0;  // 0 left or bottom, 1 right or top; radial: 0 bottom, 1 right, 2 top, 3 left
    bool FillClockwise = true;
    bool CoversWindow = false;  // plain colour over the whole window, whatever the node's rectangle
};

}  // namespace engine
