#include "engine/render/dimmer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/painter.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Dimmer);
ENGINE_REGISTER(SoftHole, Size, CornerRadius, Softness);

namespace {

// The outline of all points within `radius` of a centred rectangle.
std::vector<Vertex> RoundedOutline(Vec2 halfSize, float radius, float alpha) {
    constexpr int StepsPerCorner = 10;
    constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<Vertex> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle =
                (corner + static_cast<float>(step) / StepsPerCorner) * std::numbers::pi_v<float> / 2;
            const Vec2 point = Corners[corner] * halfSize + Vec2(std::cos(angle), std::sin(angle)) * radius;
            outline.push_back({point, {}, Color().WithAlpha(alpha)});
        }
    }
    return outline;
}

void DrawBand(Painter& painter, std::vector<Vertex> inner, const std::vector<Vertex>& outer) {
    const int count = static_cast<int>(inner.size());
    std::vector<int> indices;
    for (int index = 0; index < count; ++index) {
        const int next = (index + 1) % count;
        indices.insert(indices.end(), {index, next, count + next, index, count + next, count + index});
    }
    inner.insert(inner.end(), outer.begin(), outer.end());
    painter.DrawTriangles(nullptr, inner, indices);
}

}  // namespace

void Dimmer::Draw(Painter& painter) const {
    painter.DimView();
}

void SoftHole::Draw(Painter& painter) const {
    const float shortHalf = std::min(Size.x, Size.y) / 2;
    if (shortHalf <= 0) {
        return;
    }
    const float fade = std::min(Softness / 2, shortHalf);
    const float radius = std::clamp(CornerRadius, fade, shortHalf);
    const Vec2 core = Size / 2.f - radius;
    const auto outlineAt = [&](float across) {
        return RoundedOutline(core, radius + fade * (2 * across - 1), 1 - glm::smoothstep(0.f, 1.f, across));
    };

    constexpr float Bands = 4;
    painter.DrawPolygon(nullptr, outlineAt(0));
    for (int band = 0; band < Bands; ++band) {
        DrawBand(painter, outlineAt(band / Bands), outlineAt((band + 1) / Bands));
    }
}

}  // namespace engine
