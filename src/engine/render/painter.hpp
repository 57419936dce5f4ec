#pragma once

#include <optional>
#include <span>

#include "engine/core/geometry.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

class Renderer;
struct Appearance;
struct Glyph;
struct Sprite;

struct Vertex {
    Vec2 Position{0};
    Vec2 Uv{0};
    engine::Color Color;
};

// An upright rectangle and the texture coordinates of its bottom left and top right corners.
struct Patch {
    Rect Area;
    Vec2 UvMin{0};
    Vec2 UvMax{0};
};

// What one renderer draws with, in the space of its node.
class Painter {
public:
    Painter(DrawList& list, const Renderer& renderer, const Appearance& appearance,
            const Affine& worldToWindow);

    // The node's rectangle.
    const Rect& Area() const { return _area; }
    // Window pixels to one unit of the node's space.
    float PixelsPerUnit() const;

    // At its own size, with its origin at the origin of `placement`.
    void DrawSprite(const Sprite& sprite, const Affine& placement = {}, Color color = {});
    // Without a sprite, in plain colour. Texture coordinates are those of the sprite's page.
    void DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    // The corners of a convex polygon, in order.
    void DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners);
    void DrawPatch(const Sprite* sprite, const Patch& patch);
    // In `color` alone: of the renderer's colour only the alpha counts.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color);
    // The one way to dim the screen: over the whole window, the bars beside the view included, whatever the
    // node's place and clip. `CoverWindow` lays the renderer's colour over what is drawn; `DimWindow`
    // multiplies it by the colour, by as much as its alpha, but for the holes.
    void CoverWindow();
    void DimWindow();

private:
    Paint PaintFor(const Sprite* sprite) const;
    void PaintWindow(Paint::Mode blend, Color color);

    DrawList& _list;
    const Renderer& _renderer;
    Rect _area;
    Affine _toWindow;
    Color _tint;
    std::optional<Rect> _clip;
};

}  // namespace engine
