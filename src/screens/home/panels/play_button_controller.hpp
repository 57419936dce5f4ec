/*
 * Declares the play button's controller, which keeps a flag against repeated taps and plain
 * pointers to the services that a level entry needs. Construct has to run before the first tap,
 * since the click handler dereferences those pointers unchecked.
 */
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class ISceneManager;
class LoaderController;
class StartLevelController;
class StatisticActionsController;

// Starts the next level.
class PlayButtonController : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager, StartLevelController& startLevelController,
                   LoaderController& loaderController, StatisticActionsController& actionsController);

    using BaseUIController::Show;
    // The using-declaration above keeps the base's other Show overloads visible, which this
    // override would otherwise hide.
    engine::Task<> Show() override;
    engine::Task<> StartLevelClick();
    void HideButton();
    void ShowButton();

private:
    engine::Ref<engine::Button> _button;
    // True from an accepted tap until its level entry fails.
    bool _clicked = false;

    ISceneManager* _sceneManager = nullptr;
    StartLevelController* _startLevelController = nullptr;
    LoaderController* _loaderController = nullptr;
    StatisticActionsController* _actionsController = nullptr;
};

}  // namespace moraine
