#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class ISceneManager;
class MoraineCoreSceneController;

// Stops the fights, and lets them go on at the speed they had.
class PauseButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;

private:
    void PauseClick();
    void UpdateIcon();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Node> _pauseObject, _playObject;

    engine::Ref<MoraineCoreSceneController> _coreController;
};

}  // namespace moraine
