/*
 * Fits the game's viewport into the window and converts between window points, y down, and screen
 * points, y up. Resize sets the viewport on which the other results rest.
 */
#include "engine/render/screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {
constexpr float WidestAspect = 9.f / 16;
constexpr float TallestAspect = 9.f / 21;
}  // namespace

Screen& Screen::Current() {
    return PerGame<Screen>();
}

float Screen::PixelsPerUnit() const {
    // The smaller ratio: a 600 by 1200 viewport gives 0.5 and so a canvas of 1200 by 2400.
    const Vec2 ratio = Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Rect Screen::SafeArea() const {
    return {{0, _bottomInset}, {Size().x, Size().y - _topInset - _bottomInset}};
}

Vec2 Screen::FromWindow(Vec2 windowPoint) const {
    return {windowPoint.x - _viewport.Min.x, _viewport.Max().y - windowPoint.y};
}

Vec2 Screen::ToWindow(Vec2 screenPoint) const {
    return {screenPoint.x + _viewport.Min.x, _viewport.Max().y - screenPoint.y};
}

void Screen::Resize(Vec2 windowSize) {
    _windowSize = glm::max(windowSize, Vec2(1));
    // A 1600 by 900 window is too wide: the width falls to 507, the height stays, and the viewport
    // starts at x 546.
    _viewport.Size = {std::min(_windowSize.x, std::ceil(_windowSize.y * WidestAspect)),
                      std::min(_windowSize.y, std::ceil(_windowSize.x / TallestAspect))};
    _viewport.Min = glm::floor((_windowSize - _viewport.Size) * 0.5f);
}

void Screen::SetSafeInsets(float top, float bottom) {
    _topInset = top;
    _bottomInset = bottom;
}

}  // namespace engine
