#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace moraine {

// One floating text of the status panel.
class StatusItem : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // The arrow points down for a negative value.
    void Init(std::string text, engine::Color color, bool showArrow, float value);
    // Rises, stays, fades and hides.
    void PlayAppearAnimation();
    // Fades out now, for a text that a newer one pushes up.
    void Dismiss();
    void Hide();

    bool IsActive = false;

private:
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _arrowUp;
    engine::Ref<engine::Image> _arrowDown;
};

}  // namespace moraine
