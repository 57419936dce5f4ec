/*
 * Shows the door just while there is a level scene whose outcome is still open, and opens the exit
 * popup on a click. The scene controller is looked up on each update until one is found, and then
 * kept.
 */
#include "screens/hud/controls/core_settings_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/hud/level_exit.hpp"

namespace moraine {

ENGINE_REGISTER(CoreSettingsButton, _door);

void CoreSettingsButton::Construct(ViewManager& viewManager, ISceneManager& sceneManager) {
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
}

void CoreSettingsButton::OnCreate() {
    BaseUIController::OnCreate();
    _door->RequireComponent<engine::Button>().OnClick.Subscribe(*this, &CoreSettingsButton::OnClick);
    // Settles the door at creation instead of leaving the template's state up until the first
    // update.
    Update();
}

void CoreSettingsButton::Update() {
    if (!_coreScene) {
        _coreScene = _sceneManager->GetSceneController<MoraineCoreSceneController>();
    }
    const bool canLeave = _coreScene && !IsLevelOver(*_coreScene);
    // The node is written to just when the answer changes, not on each update.
    if (_door->IsActiveSelf() != canLeave) {
        _door->SetActive(canLeave);
    }
}

void CoreSettingsButton::OnClick() {
    _viewManager->Show(UiPanel::CoreSettingsPopup);
}

}  // namespace moraine
