/*
 * Brings up the home scene and answers tutorial requests aimed at its bottom panel. Show sets the
 * camera, awaits the current location's resources, ends the loading screen and only then dresses
 * the background panel and starts the music. LoadResources passes its result to Show through
 * _background.
 */
#include "game/progression/moraine_meta_scene_controller.hpp"

#include <stdexcept>

#include "engine/scene/register.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "game/progression/location_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/resources/resource_group.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/scenes/sound_controller.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/view_ids.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/home/panels/meta_background.hpp"
#include "screens/home/tabs/meta_bottom_panel_controller.hpp"

namespace moraine {

ENGINE_REGISTER(MoraineMetaSceneController);

void MoraineMetaSceneController::Construct(CameraManager& cameraManager, LoaderController& loaderController,
                                           SoundManager& soundManager, SoundController& soundController,
                                           ViewManager& viewManager, LocationController& locationController,
                                           IResourceManager& resourceManager) {
    _cameraManager = &cameraManager;
    _loaderController = &loaderController;
    _soundManager = &soundManager;
    _soundController = &soundController;
    _viewManager = &viewManager;
    _locationController = &locationController;
    _resourceManager = &resourceManager;
}

// Nothing here needs awaiting, so this is a plain function that returns an empty task.
engine::Task<> MoraineMetaSceneController::Hide() {
    GetNode().Destroy();
    return {};
}

engine::Task<> MoraineMetaSceneController::Show() {
    _cameraManager->SwitchCamera(_cameraManager->WorldCameraSettings);
    _cameraManager->MainCamera().OrthographicSize = CameraManager::MetaCameraSize;
    // Loading comes before EndLoad so that the background prefab is at hand when the loading ends.
    co_await LoadResources();
    co_await _loaderController->EndLoad(Scene::Meta);
    // The panel or the prefab may be absent; the panel then keeps what it shows and the music
    // still starts.
    if (auto* panel = _viewManager->Get<MetaBackground>(UiPanel::MetaBackground); panel && _background) {
        panel->SetBackground(_background);
    }
    _soundController->PlaySceneMusic(*_soundManager);
}

engine::Task<> MoraineMetaSceneController::LoadResources() {
    const LocationModel* location = _locationController->CurrentLocationModel();
    if (!location) {
        throw std::runtime_error("The current location is not configured");
    }
    // Copied before the first suspension, so the code after the await does not depend on the
    // location pointer staying valid.
    const ResourceGroup group = location->ResourceGroup;
    co_await _resourceManager->LoadGroup(group, ResourceSource::Location).LoadingTask();
    _background = _resourceManager->GetPrefabByName("LocationBackground", group);
}

// "open_metaBottom_Upgrades" splits into "open", "metaBottom" and "Upgrades". The size is tested
// first because the parts are then indexed. Other actions, unknown tab names and a missing panel
// are ignored without an error, and parts after the third are not read.
engine::Task<> MoraineMetaSceneController::CustomTutorialAction(std::string param) {
    const std::vector<std::string> parts = StringExtensions::Split(param, '_');
    if (parts.size() < 3 || parts[0] != "open" || parts[1] != "metaBottom") {
        return {};
    }
    auto* tabBar = _viewManager->Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel);
    if (const auto tab = ParseMetaTab(parts[2]); tab && tabBar) {
        tabBar->OpenIconAnimation(*tab);
    }
    return {};
}

}  // namespace moraine
