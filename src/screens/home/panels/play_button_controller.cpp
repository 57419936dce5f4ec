/*
 * Turns a tap on the play button into one statistics event and one level entry. Show subscribes
 * StartLevelClick, which lets a single tap through by means of _clicked and then awaits
 * EnterLevel. HideButton and ShowButton change only the canvas group and leave that flag alone.
 */
#include "screens/home/panels/play_button_controller.hpp"

#include <utility>

#include "analytics/statistic_actions_controller.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/models/meta_tabs.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "screens/home/home_statistics.hpp"
#include "screens/home/panels/enter_level.hpp"

namespace moraine {

ENGINE_REGISTER(PlayButtonController, _button);

void PlayButtonController::Construct(ISceneManager& sceneManager, StartLevelController& startLevelController,
                                     LoaderController& loaderController,
                                     StatisticActionsController& actionsController) {
    _sceneManager = &sceneManager;
    _startLevelController = &startLevelController;
    _loaderController = &loaderController;
    _actionsController = &actionsController;
}

engine::Task<> PlayButtonController::Show() {
    _button->OnClick.Subscribe(*this, &PlayButtonController::StartLevelClick);
    return BaseUIController::Show();
}

engine::Task<> PlayButtonController::StartLevelClick() {
    // The exchange tests and sets the flag in one step, ahead of the first co_await, so taps made
    // during the entry end here and aren't counted in the statistics.
    if (std::exchange(_clicked, true)) {
        co_return;
    }
    _actionsController->SendActionsEvent(TabEvent("tap", MetaTabs::Home, "start_button"));
    try {
        co_await EnterLevel(*_startLevelController, *_loaderController, *_sceneManager);
    } catch (const std::exception&) {
        // Only a failure clears the flag. After a successful entry this controller ignores further
        // taps.
        _clicked = false;
        throw;
    }
}

void PlayButtonController::HideButton() {
    // Alpha alone would leave an invisible button that still takes taps, so both values change
    // together.
    _canvasGroup->Interactable = false;
    _canvasGroup->Alpha = 0;
}

void PlayButtonController::ShowButton() {
    _canvasGroup->Interactable = true;
    _canvasGroup->Alpha = 1;
}

}  // namespace moraine
