/*
 * Turns pointer events from one or two receivers into a shrink, a bounce and a click. Press starts
 * the shrink, Exit notes that the pointer left, and Release decides whether the click still counts
 * and hands that to Bounce, which raises OnClick. The outermost canvas group decides whether the
 * button reacts, and it is asked again at each stage because it can be locked in between. Both
 * tweens move the same scale, so an older one is killed before a new one starts.
 */
#include "presentation/widgets/animated_click_button.hpp"

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/input/input_module.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "presentation/widgets/point_events_receiver.hpp"
#include "presentation/widgets/ready_to_use_animations.hpp"

namespace moraine {

namespace {

// Limits how many groups the search climbs beyond the nearest one.
constexpr int GroupSearchSteps = 10;
constexpr float EscapeDistance = 20;  // pixels
constexpr float BounceUpTime = 0.15f;
constexpr float BounceDownTime = 0.1f;

// Falls back to an image on the button's own node when no target graphic is set. The result can be
// null, so callers test it.
engine::Image* GraphicOf(const engine::Ref<engine::Button>& button) {
    if (!button) {
        return nullptr;
    }
    return button->TargetGraphic ? button->TargetGraphic.Get() : button->GetComponent<engine::Image>();
}

}  // namespace

ENGINE_REGISTER(AnimatedClickButton, _animateTransform, _eventsReceiver, _windowOpenButton,
                _changeButtonSprite, _additionalReceiver, _peakScale, _reducedScale, _reduceDuration,
                _needVibration, _disabledParent);

void AnimatedClickButton::OnCreate() {
    // Presses and bounces are measured from this stored scale, not the current one, so quick
    // repeated taps do not add up.
    _startScale = GetNode().Scale;
    if (!_animateTransform) {
        _animateTransform = GetNode();
    }
    if (_windowOpenButton) {
        _windowOpenButton->Interactable = false;  // it clicks only through the bounce
    }
    FindInteractableGroup();
    // Unlike the additional receiver, this one is dereferenced without a test and must be set.
    Listen(*_eventsReceiver);
    if (_additionalReceiver) {
        Listen(*_additionalReceiver);
    }
}

void AnimatedClickButton::FindInteractableGroup() {
    _interactableGroup = GetNode().GetComponentInParent<engine::CanvasGroup>();
    for (int step = 0; _interactableGroup && step < GroupSearchSteps; ++step) {
        // The search goes on from the parent node, beyond the group already found.
        const engine::Node* parent = _interactableGroup->GetNode().Parent();
        auto* outer = parent ? parent->GetComponentInParent<engine::CanvasGroup>() : nullptr;
        if (!outer) {
            break;
        }
        _interactableGroup = outer;
    }
}

void AnimatedClickButton::Listen(PointEventsReceiver& receiver) {
    receiver.OnPointerDowned.Subscribe(*this, [this](const auto&) { Press(); });
    receiver.OnPointerExited.Subscribe(*this, [this](const auto&) { Exit(); });
    receiver.OnPointerUpped.Subscribe(*this, &AnimatedClickButton::Release);
}

bool AnimatedClickButton::IsGroupInteractable() const {
    // Without a canvas group above it the button counts as interactable.
    return !_interactableGroup || _interactableGroup->Interactable;
}

void AnimatedClickButton::Interactable(bool value) {
    if (!_interactableGroup) {
        return;
    }
    _interactableGroup->Interactable = value;
    if (_disabledParent) {
        _disabledParent->SetActive(!value);
    }
}

void AnimatedClickButton::Active(bool value) {
    if (engine::Image* graphic = GraphicOf(_windowOpenButton)) {
        graphic->Grey = !value;
    }
}

void AnimatedClickButton::Press() {
    if (!IsGroupInteractable()) {
        return;
    }
    // A bounce still running from the last tap would pull the scale against the new shrink.
    _pointerDownTween.Kill();
    _pointerUpTween.Kill();
    ShowSprite(SelectionState::Pressed);
    _buttonEscaped = false;
    _buttonPressed = true;
    // With the defaults and a start scale of 1 this goes to 0.95 in 0.05 seconds.
    _pointerDownTween =
        engine::tween::Scale(*_animateTransform, _startScale - _reducedScale, _reduceDuration);
    if (_needVibration) {
        _vibrationController->VibrateEffect(VibrationEffect::VERY_SHORT_VIBRATION);
    }
}

void AnimatedClickButton::Exit() {
    // Once set, the flag stays until the next press, even if the pointer comes back over the
    // button.
    _buttonEscaped = _buttonEscaped || (IsGroupInteractable() && _buttonPressed);
}

void AnimatedClickButton::Release(const engine::PointerEventData& pointer) {
    // A button that was locked while held still comes back up, without a click.
    const bool locked = !IsGroupInteractable();
    // The flag is cleared on each release. On a locked button, a release with no accepted press
    // behind it has nothing to undo.
    if (!std::exchange(_buttonPressed, false) && locked) {
        return;
    }
    _pointerUpTween.Kill();
    if (auto* module = engine::InputModule::Current(); module && _windowOpenButton) {
        module->Selected = _windowOpenButton->GetNode();
    }
    // Leaving the button is not enough to lose the click: released 15 pixels from the press point
    // it still counts, at 25 it does not.
    const bool escaped =
        locked || (_buttonEscaped && glm::distance(pointer.PressPosition, pointer.Position) > EscapeDistance);
    ShowSprite(SelectionState::Disabled);
    // A tap shorter than the shrink waits for it to finish, so the bounce starts from the reduced
    // scale.
    if (_pointerDownTween.IsActive()) {
        _pointerDownTween.OnComplete([self = engine::Ref(this), escaped] {
            if (self) {
                self->Bounce(escaped);
            }
        });
    } else {
        Bounce(escaped);
    }
}

void AnimatedClickButton::Bounce(bool escaped) {
    // From a start scale of 1 and the default peak this reaches 1.05 after 0.15 seconds and is
    // back at 1 after 0.25.
    const engine::Sequence bounce = ReadyToUseAnimations::DoBounceInSequence(
        *_animateTransform, _startScale + _peakScale, _startScale, BounceUpTime, BounceDownTime);
    // The click comes at the start of the bounce, not at its end. The group is tested again since
    // it may have been locked while the shrink finished.
    bounce.InsertCallback(0, [self = engine::Ref(this), escaped] {
        if (self && self->_windowOpenButton && !escaped && self->IsGroupInteractable()) {
            self->_windowOpenButton->OnClick.Raise();
        }
    });
    _pointerUpTween = bounce;
}

void AnimatedClickButton::ShowSprite(SelectionState state) {
    engine::Image* graphic = GraphicOf(_windowOpenButton);
    // A graphic is found only through a set button, so this test also covers the use of
    // _windowOpenButton below.
    if (_changeButtonSprite && graphic) {
        graphic->OverrideSprite = state == SelectionState::Pressed ? _windowOpenButton->PressedSprite
                                                                   : _windowOpenButton->DisabledSprite;
    }
}

}  // namespace moraine
