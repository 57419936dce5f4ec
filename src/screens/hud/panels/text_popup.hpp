#pragma once

#include <string>
#include <vector>

#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

class IVibrationController;
class IViewManager;

// Short texts that float over the board. The panel hides itself after them.
class TextPopup : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(IViewManager& viewManager, IVibrationController& vibrationController);

    // One after another, each rising and fading.
    void SetAnimatedTexts(const std::vector<std::string>& texts);
    engine::Task<> SetText(std::string text, float yPos, float hideDelay);

private:
    engine::Task<> HideAfter(float seconds);

    engine::Ref<engine::Text> _text;

    IViewManager* _viewManager = nullptr;
    IVibrationController* _vibrationController = nullptr;
};

}  // namespace moraine
