#pragma once

#include "engine/core/ref.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class ISceneManager;

// Switches to the core scene with the level that is loaded already.
class MetaBackButton : public BaseUIController {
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
