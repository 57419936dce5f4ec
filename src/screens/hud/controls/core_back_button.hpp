#pragma once

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class ISceneManager;

// Switches from the level to the home screen; to be nested in another template.
class CoreBackButton : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(ISceneManager& sceneManager) { _sceneManager = &sceneManager; }

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Button> _button;
    ISceneManager* _sceneManager = nullptr;
};

}  // namespace moraine
