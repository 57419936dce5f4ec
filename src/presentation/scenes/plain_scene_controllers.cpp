/*
 * Runs a scene's entry and exit. Show sets the camera, waits for the loader to finish, and only
 * then starts the music; Hide destroys the node at once and returns a finished task.
 */
#include "presentation/scenes/plain_scene_controllers.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/register.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/scenes/sound_controller.hpp"

namespace moraine {

ENGINE_REGISTER(PlainSceneController);
ENGINE_REGISTER(MetaSceneController);
ENGINE_REGISTER(CoreSceneController);

void PlainSceneController::Construct(LoaderController& loaderController, CameraManager& cameraManager,
                                     SoundManager& soundManager, SoundController& soundController) {
    _loaderController = &loaderController;
    _cameraManager = &cameraManager;
    _soundManager = &soundManager;
    _soundController = &soundController;
}

engine::Task<> PlainSceneController::Show() {
    _cameraManager->SwitchCamera(_cameraManager->WorldCameraSettings);
    // Must follow the switch, which writes the saved world size and would overwrite this one.
    _cameraManager->MainCamera().OrthographicSize = CameraManager::MetaCameraSize;
    co_await _loaderController->EndLoad(_scene);
    _soundController->PlaySceneMusic(*_soundManager);
}

engine::Task<> PlainSceneController::Hide() {
    GetNode().Destroy();
    return {};
}

}  // namespace moraine
