/*
 * Converts points between world, screen and window, working everything out afresh from the
 * camera's fields and the current screen, so a change to either takes effect on the next call.
 */
#include "engine/render/camera.hpp"

#include "engine/core/runtime.hpp"
#include "engine/render/screen.hpp"

namespace engine {

Camera& Camera::Main() {
    return PerGame<Camera>();
}

float Camera::CanvasScale() const {
    return OrthographicSize * 2 / Screen::ReferenceSize.y;
}

Rect Camera::View() const {
    const Vec2 size = Screen::Current().CanvasSize() * CanvasScale();
    return {Position - size * 0.5f, size};
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return (point - View().Min) * Screen::Current().PixelsPerUnit() / CanvasScale();
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return View().Min + point * CanvasScale() / Screen::Current().PixelsPerUnit();
}

Affine Camera::WorldToWindow() const {
    const Screen& screen = Screen::Current();
    const float scale = screen.PixelsPerUnit() / CanvasScale();
    // One world unit becomes `scale` window points. The minus turns y over, and the last column is
    // where the world's origin lands in the window.
    return {{scale, 0}, {0, -scale}, screen.ToWindow(WorldToScreen({0, 0}))};
}

void Camera::SetLayerVisible(Layer layer, bool visible) {
    _culledLayers = visible ? _culledLayers & ~Bit(layer) : _culledLayers | Bit(layer);
}

}  // namespace engine
