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
class MoraineUserController;
class StartLevelController;
class ViewManager;

// Offers to resume a saved run, which starts its level afresh, or to drop it.
class MetaReloadPopup : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ViewManager& viewManager, ISceneManager& sceneManager, LoaderController& loaderController,
                   StartLevelController& startLevelController, MoraineUserController& userController);

protected:
    void OnCreate() override;

private:
    void OnContinue();  // of the exit button: continues at home
    void OnExit();      // of the continue button: leaves home
    engine::Task<> ContinueClick();

    engine::Ref<engine::Button> _buttonExit;
    engine::Ref<engine::Button> _buttonContinue;

    ViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    LoaderController* _loaderController = nullptr;
    StartLevelController* _startLevelController = nullptr;
    MoraineUserController* _userController = nullptr;
};

}  // namespace moraine
