#pragma once

#include "presentation/views/base_ui_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

// Two hints, on the upper and the lower half of the screen, that the tutorial fades in and out.
class CoreTutorHelper : public BaseUIController, public ITutorialActionController {
    ENGINE_COMPONENT(BaseUIController);

public:
    // "ShowTop", "ShowBottom" or "HideBottom". It does not wait for the fade.
    engine::Task<> CustomTutorialAction(std::string param) override;

private:
    engine::Ref<engine::CanvasGroup> _topTutorObject, _bottomTutorObject;
};

}  // namespace moraine
