/*
 * Shows the resume popup once the home scene is up, if the save holds a run marked as saved and no
 * tutorial is active.
 */
#include "game/progression/reload_controller.hpp"

#include "foundation/user/moraine_user_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_manager.hpp"
#include "tutorial/tutorial_activity.hpp"

namespace moraine {

ReloadController::ReloadController(ViewManager& viewManager, ISceneManager& sceneManager,
                                   MoraineUserController& userController)
    : _viewManager(viewManager), _userController(userController) {
    sceneManager.SceneShown.Subscribe(_subscriptions, [this](Scene scene) {
        if (scene == Scene::Meta && !TutorialActivity::Current().IsTutorialActive) {
            TryReload();
        }
    });
}

// The scene and tutorial tests sit in the subscription, so a direct call skips them and looks only
// at the save.
void ReloadController::TryReload() {
    const auto& run = _userController.GetState()->SavedRun;
    if (run && run->IsSaved) {
        _viewManager.Show(UiPanel::MetaReloadPopup);
    }
}

}  // namespace moraine
