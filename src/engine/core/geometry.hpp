#pragma once

#include <string_view>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

// The world and the canvas have y up and turn anticlockwise, in degrees.
using Vec2 = glm::vec2;

struct Rect {
    Vec2 Min{0};
    Vec2 Size{0};

    Vec2 Max() const { return Min + Size; }
    Vec2 Centre() const { return Min + Size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Min.x + Size.x && point.y < Min.y + Size.y;
    }
    bool operator==(const Rect&) const = default;
};

// Where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Direction(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 operator*(Vec2 p) const {
        return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y};
    }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), *this * inner.Origin};
    }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }
    // A collapsed space maps everything to its origin.
    Affine Inverse() const;
    // The upright box around a rectangle of the inner space.
    Rect Bounds(const Rect& rect) const;
};

struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // "#rrggbb" or "#rrggbbaa"; throws on anything else.
    static Color Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

// Unclamped.
Color Lerp(const Color& from, const Color& to, float amount);

}  // namespace engine
