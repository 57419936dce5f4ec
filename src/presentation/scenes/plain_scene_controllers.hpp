/*
 * Declares a scene controller whose whole behaviour is in the base class, and two classes that
 * differ from it only in the scene they pass to its constructor. Construct must run before Show,
 * which uses all four pointers.
 */
#pragma once

#include "presentation/views/base_viewer_controller.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

class CameraManager;
class LoaderController;
class SoundController;
class SoundManager;

// The least that a scene does: it sets the camera, ends the loading screen and starts its music.
class PlainSceneController : public BaseViewerController {
    ENGINE_COMPONENT(BaseViewerController);

public:
    explicit PlainSceneController(Scene scene = Scene::NONE) : _scene(scene) {}
    void Construct(LoaderController& loaderController, CameraManager& cameraManager,
                   SoundManager& soundManager, SoundController& soundController);

    engine::Task<> Show() override;
    engine::Task<> Hide() override;

private:
    // Handed to the loader at the end of Show, so that the loader is told which scene has
    // finished; the camera and the music do not depend on it.
    Scene _scene;
    LoaderController* _loaderController = nullptr;
    CameraManager* _cameraManager = nullptr;
    SoundManager* _soundManager = nullptr;
    SoundController* _soundController = nullptr;
};

class MetaSceneController : public PlainSceneController {
    ENGINE_COMPONENT(PlainSceneController);

public:
    MetaSceneController() : PlainSceneController(Scene::Meta) {}
};

class CoreSceneController : public PlainSceneController {
    ENGINE_COMPONENT(PlainSceneController);

public:
    CoreSceneController() : PlainSceneController(Scene::Core) {}
};

}  // namespace moraine
