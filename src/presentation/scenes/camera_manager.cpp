/*
 * Copies position, orthographic size and far plane between the camera and saved settings. Other
 * camera properties are left alone by a switch.
 */
#include "presentation/scenes/camera_manager.hpp"

#include "engine/render/camera.hpp"

namespace moraine {

void CameraManager::CameraSettings::Read(const engine::Camera& camera) {
    position = camera.Position;
    size = camera.OrthographicSize;
    far = camera.FarClipPlane;
}

void CameraManager::CameraSettings::Write(engine::Camera& camera) const {
    camera.Position = position;
    camera.OrthographicSize = size;
    camera.FarClipPlane = far;
}

// Both public states start as the camera's values at construction, so the game field's equal the
// world's until they are set.
CameraManager::CameraManager(engine::Camera& worldCamera) : _mainCamera(worldCamera) {
    WorldCameraSettings.Read(worldCamera);
    GameFieldCameraSettings = _currentSettings = WorldCameraSettings;
}

void CameraManager::SwitchCamera(const CameraSettings& targetCamera) {
    targetCamera.Write(_mainCamera);
    _currentSettings = targetCamera;
}

}  // namespace moraine
