/*
 * Stops fight time by setting its multiplier to zero when the window shows, and puts the former
 * value back on resuming. Leaving gives the level up and opens the completed window instead; if
 * the level has been decided by then, the leave button acts like the resume button.
 */
#include "screens/hud/controls/karst_settings_panel.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "screens/hud/level_exit.hpp"

namespace moraine {

ENGINE_REGISTER(KarstSettingsPanel, _resumeButton, _leaveButton, _closeButton);

void KarstSettingsPanel::Construct(IViewManager& viewManager, ISceneManager& sceneManager) {
    _viewManager = &viewManager;
    _coreScene = sceneManager.GetSceneController<MoraineCoreSceneController>();
}

engine::Task<> KarstSettingsPanel::Show() {
    _resumeButton->OnClick.Subscribe(*this, &KarstSettingsPanel::ResumeClick);
    _closeButton->OnClick.Subscribe(*this, &KarstSettingsPanel::ResumeClick);
    _leaveButton->OnClick.Subscribe(*this, &KarstSettingsPanel::LeaveClick);
    TimeConfig& time = _coreScene->MoraineLevelData().TimeConfig;
    // Read before the zero is written, or resuming would bring back a standstill.
    _timeMultiplier = time.TimeMultiplier();
    time.SetTimeMultiplier(0);
    return BaseUIController::Show();
}

void KarstSettingsPanel::ResumeClick() {
    _coreScene->MoraineLevelData().TimeConfig.SetTimeMultiplier(_timeMultiplier);
    _viewManager->Hide(Window::KarstSettingsPanel);
}

void KarstSettingsPanel::LeaveClick() {
    if (IsLevelOver(*_coreScene)) {
        ResumeClick();
        return;
    }
    GiveUpLevel(*_coreScene, *_viewManager);
    // The first value reaches `CoreCompletedWindow` as its win flag, which is why the lose state
    // is shown there.
    _viewManager->Show(Window::CoreCompletedWindow, std::pair(false, true), {.BlockSwitchPanel = true});
}

}  // namespace moraine
