/*
 * Turns one renderer's shapes, given in its node's space, into coloured window vertices for the
 * draw list. The constructor fixes the transform, tint and clip; each drawing call then chooses a
 * Paint, places the vertices and passes them to DrawList::Add. CoverWindow and DimWindow ignore
 * the node's transform and clip and fill the whole window.
 */
#include "engine/render/painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/render/display_list.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace engine {

namespace {

// Two triangles sharing the diagonal from corner 0 to corner 2, so the corners must come in order
// round the quad.
constexpr std::array QuadIndices = {0, 1, 2, 0, 2, 3};

std::uint8_t ToByte(float value) {
    // Adding 0.5 makes the cast round to the nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping first
    // keeps the result within a byte.
    return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
}

WindowVertex MakeVertex(Vec2 position, Vec2 uv, const Color& color) {
    return {position, {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)}, uv};
}

void AddQuad(DrawList& list, const Paint& paint, const Affine& toWindow, const Rect& rect, Vec2 uvMin,
             Vec2 uvMax, const Color& color) {
    const Vec2 max = rect.Max();
    const std::array corners = {MakeVertex(toWindow * rect.Min, uvMin, color),
                                MakeVertex(toWindow * Vec2(max.x, rect.Min.y), {uvMax.x, uvMin.y}, color),
                                MakeVertex(toWindow * max, uvMax, color),
                                MakeVertex(toWindow * Vec2(rect.Min.x, max.y), {uvMin.x, uvMax.y}, color)};
    list.Add(paint, corners, QuadIndices);
}

Paint::Mode ModeOf(BlendMode blend) {
    return blend == BlendMode::Alpha      ? Paint::Mode::Alpha
           : blend == BlendMode::Additive ? Paint::Mode::Additive
                                          : Paint::Mode::Hole;
}

}  // namespace

Painter::Painter(DrawList& list, const Renderer& renderer, const Appearance& appearance,
                 const Affine& worldToWindow)
    : _list(list),
      _renderer(renderer),
      _area(appearance.Area),
      _toWindow(worldToWindow * appearance.ToWorld),
      _tint(renderer.Color.WithAlpha(renderer.Color.A * appearance.Alpha)) {
    if (appearance.Clip) {
        _clip = worldToWindow.Bounds(*appearance.Clip);
    }
}

float Painter::PixelsPerUnit() const {
    // Takes the longer axis, so that an unevenly scaled node reports its finer direction: axes of
    // 2 and 3 give 3.
    return std::max(glm::length(_toWindow.X), glm::length(_toWindow.Y));
}

Paint Painter::PaintFor(const Sprite* sprite) const {
    using enum Paint::Source;
    // Without a sprite the paint is Plain even when the renderer is grey, so Grey matters only to
    // pictures.
    return {!sprite ? Plain : _renderer.Grey ? GreySprite : Page, sprite, ModeOf(_renderer.Blend), _clip};
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color) {
    if (color.A > 0) {
        // Only the trimmed part is drawn, placed relative to the sprite's origin, so that the
        // origin lands on the placement's own zero point.
        AddQuad(_list, PaintFor(&sprite), _toWindow * placement,
                {sprite.TrimMin - sprite.Origin, sprite.TrimMax - sprite.TrimMin}, sprite.UvMin, sprite.UvMax,
                color * _tint);
    }
}

void Painter::DrawTriangles(const Sprite* sprite, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    std::vector<WindowVertex> placed;
    placed.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        placed.push_back(MakeVertex(_toWindow * vertex.Position, vertex.Uv, vertex.Color * _tint));
    }
    _list.Add(PaintFor(sprite), placed, indices);
}

void Painter::DrawPolygon(const Sprite* sprite, std::span<const Vertex> corners) {
    std::vector<int> fan;
    // Fans out from corner 0: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4). This fills
    // convex shapes; fewer than three corners give no indices, and the draw list then ignores the
    // call.
    for (int corner = 2; corner < std::ssize(corners); ++corner) {
        fan.insert(fan.end(), {0, corner - 1, corner});
    }
    DrawTriangles(sprite, corners, fan);
}

void Painter::DrawPatch(const Sprite* sprite, const Patch& patch) {
    AddQuad(_list, PaintFor(sprite), _toWindow, patch.Area, patch.UvMin, patch.UvMax, _tint);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color color) {
    Paint paint = PaintFor(nullptr);
    paint.From = Paint::Source::Glyphs;
    // The glyph's box is in fractions of the font size: a width of 0.5 at size 40 covers 20 units.
    // Only the tint's alpha is used, so the hue comes from the caller.
    AddQuad(_list, paint, _toWindow, {pen + glyph.Box.Min * size, glyph.Box.Size * size}, glyph.UvMin,
            glyph.UvMax, color.WithAlpha(color.A * _tint.A));
}

void Painter::CoverWindow() {
    PaintWindow(Paint::Mode::Alpha, _tint);
}

void Painter::DimWindow() {
    // Moves from the default colour to the tint by the tint's alpha, so the strength of the
    // dimming lies in the colour itself and the vertex alpha can be 1.
    PaintWindow(Paint::Mode::Dim, Lerp({}, _tint, _tint.A).WithAlpha(1));
}

void Painter::PaintWindow(Paint::Mode blend, Color color) {
    // The rectangle is already in window points, so the node's transform is left out. WholeWindow
    // lets it reach the bars that the view would cut off.
    AddQuad(_list, {.Blend = blend, .WholeWindow = true}, {}, _list.Window(), {}, {}, color);
}

}  // namespace engine
