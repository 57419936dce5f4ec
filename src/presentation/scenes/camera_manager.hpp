#pragma once

#include "engine/core/geometry.hpp"
#include "engine/render/camera.hpp"

namespace moraine {

// Owns the main camera's saved states.
class CameraManager {
public:
    struct CameraSettings {
        void Read(const engine::Camera& camera);
        void Write(engine::Camera& camera) const;

        engine::Vec2 position{0};
        float size = 0;  // half the height of the view
        float far = 0;
    };

    // What the home screen sets after switching to the world state.
    static constexpr float MetaCameraSize = 300;

    explicit CameraManager(engine::Camera& worldCamera);

    engine::Camera& MainCamera() const { return _mainCamera; }
    void SwitchCamera(const CameraSettings& targetCamera);

    CameraSettings WorldCameraSettings;
    CameraSettings GameFieldCameraSettings;

private:
    engine::Camera& _mainCamera;
    CameraSettings _currentSettings;
};

}  // namespace moraine
