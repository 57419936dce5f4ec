/*
 * Draws the dimming of the window and the soft-edged holes in it. A hole is a solid polygon
 * wrapped in four rings whose alpha falls from 1 to 0; all its outlines come from the same
 * generator, so they have equal numbers of points and can be stitched together. The fade is never
 * wider than the hole is deep, which keeps the inner outline from turning inside out.
 */
#include "engine/render/dimmer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/painter.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Dimmer);
ENGINE_REGISTER(SoftHole, Size, CornerRadius, Softness, Diamond);

namespace {

// The outline of all points within `radius` of a centred rectangle.
std::vector<Vertex> RoundedOutline(Vec2 halfSize, float radius, float alpha) {
    constexpr int StepsPerCorner = 10;
    constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vertex> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each quarter turn are included, giving 4 × 11 = 44 points. The straight
        // sides are the gaps between one corner's last point and the next corner's first.
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle =
                (corner + static_cast<float>(step) / StepsPerCorner) * std::numbers::pi_v<float> / 2;
            const Vec2 point = Corners[corner] * halfSize + Vec2(std::cos(angle), std::sin(angle)) * radius;
            outline.push_back({point, {}, Color().WithAlpha(alpha)});
        }
    }
    return outline;
}

// From the centre of a rectangle, or of the diamond within it, to its nearest side.
float ToNearestSide(Vec2 size, bool diamond) {
    const Vec2 half = size / 2.f;
    // The distance to a diamond's slanted side is ab / √(a² + b²): half diagonals of 30 and 40
    // give 1200 / 50 = 24.
    return diamond ? half.x * half.y / glm::length(half) : std::min(half.x, half.y);
}

// The outline of a centred diamond moved `offset` outwards, square to its sides.
std::vector<Vertex> DiamondOutline(Vec2 halfDiagonals, float offset, float alpha) {
    const float toSide = ToNearestSide(2.f * halfDiagonals, true);
    // Scaling about the centre moves all four sides equally: with sides 24 away, an offset of 6
    // scales the corners by 30 / 24 = 1.25.
    const Vec2 corner = halfDiagonals * ((toSide + offset) / toSide);
    std::vector<Vertex> outline;
    for (const Vec2 point : {Vec2(corner.x, 0), Vec2(0, corner.y), Vec2(-corner.x, 0), Vec2(0, -corner.y)}) {
        outline.push_back({point, {}, Color().WithAlpha(alpha)});
    }
    return outline;
}

void DrawBand(Painter& painter, std::vector<Vertex> inner, const std::vector<Vertex>& outer) {
    const int count = static_cast<int>(inner.size());
    std::vector<int> indices;
    for (int index = 0; index < count; ++index) {
        const int next = (index + 1) % count;
        // Outer points follow the inner ones, so outer point i is at count + i. The modulo closes
        // the ring; both outlines must be equally long.
        indices.insert(indices.end(), {index, next, count + next, index, count + next, count + index});
    }
    inner.insert(inner.end(), outer.begin(), outer.end());
    painter.DrawTriangles(nullptr, inner, indices);
}

}  // namespace

void Dimmer::Draw(Painter& painter) const {
    painter.DimWindow();
}

float SoftHole::Depth() const {
    return ToNearestSide(Size, Diamond);
}

float SoftHole::Fade() const {
    return std::min(Softness / 2, Depth());
}

Vec2 SoftHole::OuterSize() const {
    // Leaves early because an empty diamond has a depth of 0, by which the line below would
    // divide.
    if (std::min(Size.x, Size.y) <= 0) {
        return Vec2(0);
    }
    return Diamond ? Size * ((Depth() + Fade()) / Depth()) : Size + 2 * Fade();
}

void SoftHole::FitOuterSize(Vec2 outer) {
    if (std::min(outer.x, outer.y) <= 0) {
        Size = Vec2(0);
        return;
    }
    const float depth = ToNearestSide(outer, Diamond);
    // The edge can take at most half of the outer depth, as Fade() may not exceed the final depth.
    // With Softness 60, an outer square of 40 has depth 20, so fade is 10 and Size 20, and
    // OuterSize() gives 40 again.
    const float fade = std::min(Softness / 2, depth / 2);
    Size = Diamond ? outer * ((depth - fade) / depth) : outer - 2 * fade;
}

void SoftHole::Draw(Painter& painter) const {
    const Vec2 half = Size / 2.f;
    if (std::min(half.x, half.y) <= 0) {
        return;
    }
    const float depth = Depth();
    const float fade = Fade();
    // At least `fade`, so that the innermost radius is not negative, and at most `depth`, so that
    // the corner centres do not cross over.
    const float radius = std::clamp(CornerRadius, fade, depth);
    const auto outlineAt = [&](float across) {
        const float offset = fade * (2 * across - 1);
        const float alpha = 1 - glm::smoothstep(0.f, 1.f, across);
        return Diamond ? DiamondOutline(half, offset, alpha)
                       : RoundedOutline(half - radius, radius + offset, alpha);
    };

    // A float, so that band / Bands gives 0.25 and not an integer 0.
    constexpr float Bands = 4;
    painter.DrawPolygon(nullptr, outlineAt(0));
    for (int band = 0; band < Bands; ++band) {
        DrawBand(painter, outlineAt(band / Bands), outlineAt((band + 1) / Bands));
    }
}

}  // namespace engine
