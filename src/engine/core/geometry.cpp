/*
 * Builds, inverts and applies 2D transforms held as two axes and an origin, and parses and blends
 * colours.
 */
#include "engine/core/geometry.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) {
        return {Vec2(0), Vec2(0), Vec2(0)};
    }
    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    // Needs the inverted axes set above, since the old origin must map back to zero. With scale 2
    // and origin (6, 0), the axes become 0.5 and the origin (-3, 0).
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values add up the reach of both edges whatever their direction: a 4 by 2 rectangle
    // turned by 90 degrees gives (0, 4) + (2, 0), a box of 2 by 4.
    const Vec2 size = glm::abs(X * rect.Size.x) + glm::abs(Y * rect.Size.y);
    return {*this * rect.Centre() - size * 0.5f, size};
}

Color Color::Parse(std::string_view text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so front() never sees empty text. Comparing the end pointer
    // rejects text with a non-hex character anywhere.
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::runtime_error("\"" + std::string(text) + "\" is no colour");
    }
    if (text.size() == 7) {
        // Appends full opacity: "#ff8000" becomes 0xff8000ff.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color Lerp(const Color& from, const Color& to, float amount) {
    return {std::lerp(from.R, to.R, amount), std::lerp(from.G, to.G, amount), std::lerp(from.B, to.B, amount),
            std::lerp(from.A, to.A, amount)};
}

}  // namespace engine
