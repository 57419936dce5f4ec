#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.hpp"
#include "engine/core/geometry.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Text;
}

namespace moraine {

class LocaleController;

// A speech bubble that says one line of the tutorial; or, text only, the line alone.
class BubblePresenterWithoutCharacter : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(LocaleController& localeController) { _localeController = &localeController; }

    // With `useAnchors` only the height is taken from `position`.
    void ShowBubble(engine::Vec2 position, const std::string& localeIdOrText, bool useAnchors, bool onlyText,
                    float onlyTextWidth);
    engine::Task<> HideBubble();
    engine::Task<> HideBubbleAnim();
    void ShowBubbleAnim();
    bool BubbleShown() const { return _bubbleShown; }

protected:
    void PrepareLinks() override;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _textField;
    std::vector<engine::Ref<engine::Node>> _graphics;
    engine::Color _onlyTextColor;
    std::string _seqId = "BubbleSeq";
    bool _bubbleShown = false;
    LocaleController* _localeController = nullptr;
};

}  // namespace moraine
