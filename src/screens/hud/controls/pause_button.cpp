/*
 * Toggles the pause held by the scene controller and keeps fight time and icon in step with it.
 * The speed is cached in that controller too, where the speed button can replace it during a
 * pause, so a speed picked then is the one that resumes.
 */
#include "screens/hud/controls/pause_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

ENGINE_REGISTER(PauseButton, _button, _pauseObject, _playObject);

void PauseButton::Construct(ISceneManager& sceneManager) {
    _coreController = sceneManager.GetSceneController<MoraineCoreSceneController>();
}

engine::Task<> PauseButton::Show() {
    _button->OnClick.Subscribe(*this, &PauseButton::PauseClick);
    UpdateIcon();
    return BaseUIController::Show();
}

void PauseButton::PauseClick() {
    TimeConfig& time = _coreController->MoraineLevelData().TimeConfig;
    const bool pause = !_coreController->IsPause();
    if (pause) {
        // Cached before the zero is written, and not on resuming, when it would store that zero:
        // speed 2 goes to 0 and back to 2.
        _coreController->CachedTimeMultiplier = time.TimeMultiplier();
    }
    time.SetTimeMultiplier(pause ? 0 : _coreController->CachedTimeMultiplier);
    _coreController->SetPause(pause, true);
    UpdateIcon();
}

void PauseButton::UpdateIcon() {
    _pauseObject->SetActive(!_coreController->IsPause());
    _playObject->SetActive(_coreController->IsPause());
}

}  // namespace moraine
