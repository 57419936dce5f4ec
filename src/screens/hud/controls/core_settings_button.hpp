#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace moraine {

class ISceneManager;
class MoraineCoreSceneController;
class ViewManager;

// The door that opens the exit popup. Once the level is decided there is nothing left to give up, and the
// level-end window is the way home, so the door goes.
class CoreSettingsButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ViewManager& viewManager, ISceneManager& sceneManager);

protected:
    void OnCreate() override;

private:
    void Update() override;
    void OnClick();

    engine::Ref<engine::Node> _door;

    ViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    engine::Ref<MoraineCoreSceneController> _coreScene;
};

}  // namespace moraine
