#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class ISceneManager;
class IViewManager;
class MoraineCoreSceneController;

// The pause window. Fights stand still while it is open, and leaving through it counts as a loss.
class KarstSettingsPanel : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(IViewManager& viewManager, ISceneManager& sceneManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;

private:
    void ResumeClick();
    void LeaveClick();

    engine::Ref<engine::Button> _resumeButton, _leaveButton, _closeButton;

    IViewManager* _viewManager = nullptr;
    engine::Ref<MoraineCoreSceneController> _coreScene;
    float _timeMultiplier = 0;  // to go back to
};

}  // namespace moraine
