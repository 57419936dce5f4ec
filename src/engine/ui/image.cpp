/*
 * Draws a sprite or plain colour as patches, whole or cut to a partial fill. `Draw` picks the
 * sprite and area, and for a partial fill `FilledRegions` describes the filled part as sets of
 * half-planes. Each patch then passes through `Cut` once per half-plane, with positions and
 * texture coordinates cut together so that the picture is not squeezed.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/render/sprite_patches.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Image, Sprite, PreserveAspect, Tiled, FillMethod, FillAmount, FillOrigin, FillClockwise,
                CoversWindow);

namespace {

using Polygon = std::vector<Vertex>;

// The side of a line to which its normal points.
struct HalfPlane {
    Vec2 Point;
    Vec2 Normal;
};
using Region = std::vector<HalfPlane>;

// The corners go round the rectangle in order, as `Cut` takes neighbours in the list for edges.
Polygon CornersOf(const Patch& patch) {
    const Vec2 min = patch.Area.Min;
    const Vec2 max = patch.Area.Max();
    return {{min, patch.UvMin},
            {{max.x, min.y}, {patch.UvMax.x, patch.UvMin.y}},
            {max, patch.UvMax},
            {{min.x, max.y}, {patch.UvMin.x, patch.UvMax.y}}};
}

// Walks the edges, the last one back to the first corner, and keeps what lies on the normal's
// side. A polygon wholly outside comes back empty.
Polygon Cut(const Polygon& polygon, const HalfPlane& side) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vertex& from = polygon[index];
        const Vertex& to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.Position - side.Point, side.Normal);
        const float toDepth = glm::dot(to.Position - side.Point, side.Normal);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // Negative only if the ends lie strictly on opposite sides, so a corner on the line is not
        // added twice. Depths of 3 and -1 cross at 3 / 4 of the edge.
        if (fromDepth * toDepth < 0) {
            const float crossing = fromDepth / (fromDepth - toDepth);
            kept.push_back(
                {glm::mix(from.Position, to.Position, crossing), glm::mix(from.Uv, to.Uv, crossing)});
        }
    }
    return kept;
}

// The filled part of the area, in convex pieces.
std::vector<Region> FilledRegions(const Image& image, const Rect& area) {
    const auto towards = [](float degrees) { return Affine::From({}, degrees, Vec2(1)).X; };
    if (image.FillMethod != FillMethod::Radial) {
        const Vec2 axis = image.FillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        const bool reversed = image.FillOrigin != 0;
        // The line lies at the fill's end and its normal points back into the filled part. At 0.3
        // from the left it keeps x below 30%; reversed, it lies at 70% and keeps what is right of
        // it.
        return {{{area.Min + area.Size * (reversed ? 1 - image.FillAmount : image.FillAmount),
                  reversed ? axis : -axis}}};
    }
    const float sweep = image.FillAmount * 360;
    // Angles grow counterclockwise, so a clockwise fill starts its wedge one sweep earlier. A
    // quarter from the top (origin 2) covers 180 - 90 - 90 = 0 to 90 degrees, from right to top.
    const float start = image.FillOrigin * 90.f - 90 - (image.FillClockwise ? sweep : 0);
    const auto wedge = [&](float from, float to) {
        return Region{{area.Centre(), towards(from + 90)}, {area.Centre(), towards(to - 90)}};
    };
    // Two half-planes can bound a wedge of at most 180 degrees, so the sweep is halved: 270
    // degrees become two of 135.
    return {wedge(start, start + sweep / 2), wedge(start + sweep / 2, start + sweep)};
}

// The smaller ratio wins, so the shape fits on both axes: 50 by 50 in 200 by 100 becomes 100 by
// 100, centred.
Rect FitInto(const Rect& area, Vec2 shape) {
    const Vec2 size = shape * std::min(area.Size.x / shape.x, area.Size.y / shape.y);
    return {area.Centre() - size / 2.f, size};
}

}  // namespace

void Image::SetNativeSize() {
    if (const auto& sprite = OverrideSprite ? OverrideSprite : Sprite) {
        GetNode().SetRectSize(sprite->Size);
    }
}

void Image::Draw(Painter& painter) const {
    if (CoversWindow) {
        painter.CoverWindow();
        return;
    }
    const engine::Sprite* sprite = (OverrideSprite ? OverrideSprite : Sprite).get();
    const Rect area = sprite && PreserveAspect ? FitInto(painter.Area(), sprite->Size) : painter.Area();
    if (area.Size.x <= 0 || area.Size.y <= 0) {
        return;
    }
    const std::vector<Patch> patches =
        sprite ? SpritePatches(*sprite, area, Tiled) : std::vector{Patch{area}};
    if (FillMethod == engine::FillMethod::None || FillAmount >= 1) {
        for (const Patch& patch : patches) {
            painter.DrawPatch(sprite, patch);
        }
    } else if (FillAmount > 0) {
        // At 0 or less nothing is drawn. Otherwise each region starts from the patch's full
        // corners, as the regions are separate pieces of the fill.
        for (const Region& region : FilledRegions(*this, area)) {
            for (const Patch& patch : patches) {
                painter.DrawPolygon(sprite,
                                    std::accumulate(region.begin(), region.end(), CornersOf(patch), Cut));
            }
        }
    }
}

}  // namespace engine
