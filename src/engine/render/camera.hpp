#pragma once

#include "engine/core/container.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// The game's one orthographic camera, shared by the world and the canvas. A service that needs no binding.
class Camera {
public:
    static Camera& Main();

    // What is on screen, in the world.
    Rect View() const;
    // World units to one canvas unit.
    float CanvasScale() const;

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Affine WorldToWindow() const;

    // What is on a culled layer is neither drawn nor hit.
    bool IsLayerVisible(Layer layer) const { return (_culledLayers & Bit(layer)) == 0; }
    void SetLayerVisible(Layer layer, bool visible);

    Vec2 Position{0};
    float OrthographicSize = 1200;  // half the height of the reference canvas, in the world
    float FarClipPlane = 1000;      // nothing has depth, so this clips nothing
    Color Background{0.11f, 0.06f, 0.19f};

private:
    static unsigned Bit(Layer layer) { return 1u << static_cast<unsigned>(layer); }

    unsigned _culledLayers = 0;
};

template <>
struct Provider<Camera> {
    static auto Make(Container&) {
        return std::shared_ptr<Camera>(&Camera::Main(), [](Camera*) {});
    }
};

}  // namespace engine
