/*
 * Lets the player confirm or call off leaving the level, and checks on each update whether the
 * level has been decided meanwhile. Continuing hides the popup; exiting reports the quit, gives
 * the level up and returns home, in that order. Once `_isLeaving` is set it stays set, and neither
 * button nor the automatic closing does anything more.
 */
#include "screens/hud/controls/core_exit_popup.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/hud/level_exit.hpp"

namespace moraine {

ENGINE_REGISTER(CoreExitPopup, _buttonExit, _buttonContinue);

void CoreExitPopup::Construct(IViewManager& viewManager, ISceneManager& sceneManager,
                              LoaderController& loaderController) {
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
    _loaderController = &loaderController;
}

void CoreExitPopup::OnCreate() {
    BaseUIController::OnCreate();
    _buttonExit->OnClick.Subscribe(*this, &CoreExitPopup::OnExit);
    _buttonContinue->OnClick.Subscribe(*this, &CoreExitPopup::OnContinue);
    _coreScene = _sceneManager->GetSceneController<MoraineCoreSceneController>();
}

void CoreExitPopup::Update() {
    if (!_isLeaving && !HideInProcess && IsLevelOver(*_coreScene)) {
        OnContinue();
    }
}

void CoreExitPopup::OnContinue() {
    if (!_isLeaving) {
        _viewManager->Hide(UiPanel::CoreSettingsPopup);
    }
}

void CoreExitPopup::OnExit() {
    // A repeated click while leaving ends in `OnContinue`, which then does nothing; on a decided
    // level the same call hides the popup.
    if (_isLeaving || IsLevelOver(*_coreScene)) {
        OnContinue();
        return;
    }
    // Set before the level is given up, so that `Update` leaves the popup alone whatever that does
    // to the level.
    _isLeaving = true;
    _coreScene->GamePlayController().SendStata("quit", 0, "");
    SetLocalLock(true);
    GiveUpLevel(*_coreScene, *_viewManager);
    ReturnHome(*_viewManager, *_loaderController, *_sceneManager);
}

}  // namespace moraine
