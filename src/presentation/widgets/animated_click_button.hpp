#pragma once

#include "engine/animation/tween.hpp"
#include "engine/ui/button.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace moraine {

class IVibrationController;
class PointEventsReceiver;

// The standard button: it shrinks while held, bounces back and then clicks. Listen to `Button().OnClick`.
class AnimatedClickButton : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(IVibrationController& vibrationController) { _vibrationController = &vibrationController; }

    engine::Button& Button() const { return *_windowOpenButton; }
    bool IsGroupInteractable() const;
    // Switches the outermost canvas group above the button, and so its whole window or panel.
    void Interactable(bool value);
    // False only makes it grey.
    void Active(bool value);
    void SetTransform(engine::Node& rect) { _animateTransform = rect; }

protected:
    void OnCreate() override;

private:
    enum class SelectionState { Pressed, Disabled };

    void FindInteractableGroup();
    void Listen(PointEventsReceiver& receiver);
    void Press();
    void Exit();
    void Release(const engine::PointerEventData& pointer);
    void Bounce(bool escaped);
    void ShowSprite(SelectionState state);

    engine::Ref<engine::Node> _animateTransform;
    engine::Ref<PointEventsReceiver> _eventsReceiver;
    engine::Ref<engine::Button> _windowOpenButton;
    bool _changeButtonSprite = false;
    engine::Ref<PointEventsReceiver> _additionalReceiver;
    engine::Vec2 _peakScale{0.05f};
    engine::Vec2 _reducedScale{0.05f};
    float _reduceDuration = 0.05f;
    bool _needVibration = true;
    engine::Ref<engine::Node> _disabledParent;  // shown while not interactable

    IVibrationController* _vibrationController = nullptr;
    engine::Ref<engine::CanvasGroup> _interactableGroup;
    engine::Tween _pointerDownTween;
    engine::Tween _pointerUpTween;
    engine::Vec2 _startScale{1};
    bool _buttonEscaped = false;
    bool _buttonPressed = false;
};

}  // namespace moraine
