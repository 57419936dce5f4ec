#pragma once

#include "engine/animation/tween.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace moraine {

// Gives the view on its node the standard pop-in and pop-out.
class BaseWindowView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    engine::Sequence GetShowSequence();
    engine::Sequence GetHideSequence();

protected:
    void OnCreate() override;

private:
    engine::Tween Fade(float alpha, float duration) const;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace moraine
