/*
 * Declares the controller that shows and hides the home scene and takes tutorial actions for it.
 * Its collaborators come through Construct rather than a constructor, and Show uses them without
 * null tests, so Construct has to run first.
 */
#pragma once

#include <string>

#include "engine/core/task.hpp"
#include "engine/scene/prefab.hpp"
#include "presentation/views/base_viewer_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

class CameraManager;
class IResourceManager;
class LoaderController;
class LocationController;
class SoundController;
class SoundManager;
class ViewManager;

// The home scene between levels. All that it shows are panels of the view manager.
class MoraineMetaSceneController : public BaseViewerController, public ITutorialActionController {
    ENGINE_COMPONENT(BaseViewerController);

public:
    void Construct(CameraManager& cameraManager, LoaderController& loaderController,
                   SoundManager& soundManager, SoundController& soundController, ViewManager& viewManager,
                   LocationController& locationController, IResourceManager& resourceManager);

    engine::Task<> Hide() override;
    engine::Task<> Show() override;
    // "open_metaBottom_Upgrades" plays that tab's unlock animation.
    engine::Task<> CustomTutorialAction(std::string param) override;

private:
    engine::Task<> LoadResources();

    // Borrowed, not owned; null until Construct has run.
    CameraManager* _cameraManager = nullptr;
    LoaderController* _loaderController = nullptr;
    SoundManager* _soundManager = nullptr;
    SoundController* _soundController = nullptr;
    ViewManager* _viewManager = nullptr;
    LocationController* _locationController = nullptr;
    IResourceManager* _resourceManager = nullptr;
    // Filled by LoadResources and read by Show after the loading ends. It may be empty, in which
    // case the panel's background is not set.
    engine::Prefab _background;
};

}  // namespace moraine
