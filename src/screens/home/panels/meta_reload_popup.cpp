/*
 * Wires the popup's two buttons to the two ways of dealing with a saved run. The exit button runs
 * OnContinue, which hides the popup and clears the run's IsSaved flag. The continue button runs
 * OnExit, which hands over to ContinueClick and, through it, to EnterLevel. Construct must have
 * supplied the controllers before either button is pressed.
 */
#include "screens/home/panels/meta_reload_popup.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_ids.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/home/panels/enter_level.hpp"

namespace moraine {

ENGINE_REGISTER(MetaReloadPopup, _buttonExit, _buttonContinue);

void MetaReloadPopup::Construct(ViewManager& viewManager, ISceneManager& sceneManager,
                                LoaderController& loaderController,
                                StartLevelController& startLevelController,
                                MoraineUserController& userController) {
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
    _loaderController = &loaderController;
    _startLevelController = &startLevelController;
    _userController = &userController;
}

void MetaReloadPopup::OnCreate() {
    BaseUIController::OnCreate();
    _buttonExit->OnClick.Subscribe(*this, &MetaReloadPopup::OnContinue);
    _buttonContinue->OnClick.Subscribe(*this, &MetaReloadPopup::OnExit);
}

void MetaReloadPopup::OnContinue() {
    _viewManager->Hide(UiPanel::MetaReloadPopup);
    // With no saved run there is nothing to drop. With one, only its flag is cleared and the run
    // itself stays in the state.
    if (auto& savedRun = _userController->GetState()->SavedRun) {
        savedRun->IsSaved = false;
    }
}

void MetaReloadPopup::OnExit() {
    // Disabled before the level entry starts, so that a second tap can't begin another while the
    // first is pending.
    _buttonContinue->Interactable = false;
    ContinueClick();
}

engine::Task<> MetaReloadPopup::ContinueClick() {
    _viewManager->HideActiveWindow();
    try {
        co_await EnterLevel(*_startLevelController, *_loaderController, *_sceneManager);
    } catch (const std::exception&) {
        // A failed entry gives the button back, and the rethrow keeps the error in the task.
        _buttonContinue->Interactable = true;
        throw;
    }
}

}  // namespace moraine
