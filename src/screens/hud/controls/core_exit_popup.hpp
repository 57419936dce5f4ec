#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class ISceneManager;
class IViewManager;
class LoaderController;
class MoraineCoreSceneController;

// Asks whether to leave the level. Leaving this way pays nothing. Once the level is decided it closes, since
// the level-end window has settled the run.
class CoreExitPopup : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(IViewManager& viewManager, ISceneManager& sceneManager,
                   LoaderController& loaderController);

protected:
    void OnCreate() override;

private:
    void Update() override;
    void OnContinue();
    void OnExit();

    engine::Ref<engine::Button> _buttonExit, _buttonContinue;

    IViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    LoaderController* _loaderController = nullptr;
    engine::Ref<MoraineCoreSceneController> _coreScene;
    bool _isLeaving = false;
};

}  // namespace moraine
