/*
 * Passes pointer events to the handlers found on the same node, by two routes. Presses and clicks
 * from the engine go through only while the parent canvas group is interactable; the
 * `TutorialPointer` methods skip that test, but ignore presses and releases while the node is
 * moving back. `TutorialPointerEventSender` is one such handler and hands what it gets to the
 * node's selectable control.
 */
#include "tutorial/targets/tutorial_pointer_handler.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"

namespace moraine {

ENGINE_REGISTER(TutorialPointerHandler);
ENGINE_REGISTER(TutorialPointerEventSender);

void TutorialPointerHandler::OnCreate() {
    _parentCanvasGroup = GetNode().GetComponentInParent<engine::CanvasGroup>();
    _tutorialPointerDownHandler = GetComponent<ITutorialPointerDownHandler>();
    _tutorialPointerUpHandler = GetComponent<ITutorialPointerUpHandler>();
    _tutorialPointerClickHandler = GetComponent<ITutorialPointerClickHandler>();
}

bool TutorialPointerHandler::IsGroupInteractable() const {
    // Without a parent canvas group the answer is false, so engine presses and clicks are then
    // dropped.
    return _parentCanvasGroup && _parentCanvasGroup->Interactable;
}

void TutorialPointerHandler::OnPointerDown(const engine::PointerEventData& pointer) {
    if (IsGroupInteractable() && _tutorialPointerDownHandler) {
        _tutorialPointerDownHandler->OnPointerDown(pointer);
    }
}

// The release is not held back by the group, so a control pressed before the group was switched
// off is still let go.
void TutorialPointerHandler::OnPointerUp(const engine::PointerEventData& pointer) {
    if (_tutorialPointerUpHandler) {
        _tutorialPointerUpHandler->OnPointerUp(pointer);
    }
}

void TutorialPointerHandler::OnPointerClick(const engine::PointerEventData& pointer) {
    if (IsGroupInteractable()) {
        TutorialPointerClick(pointer);
    }
}

void TutorialPointerHandler::TutorialPointerDown(const engine::PointerEventData& pointer) {
    if (_inMove) {
        return;
    }
    // Only the first press stores the position. Later presses keep it, so repeated drags do not
    // shift the place to return to.
    if (!_startPos) {
        _startPos = GetNode().WorldPosition();
    }
    if (_tutorialPointerDownHandler) {
        _tutorialPointerDownHandler->OnPointerDown(pointer);
    }
}

void TutorialPointerHandler::TutorialPointerUp(const engine::PointerEventData& pointer) {
    if (_inMove) {
        return;
    }
    OnPointerUp(pointer);
    if (_resetable) {
        ResetPosition();
    }
}

void TutorialPointerHandler::TutorialPointerClick(const engine::PointerEventData& pointer) {
    if (_tutorialPointerClickHandler) {
        _tutorialPointerClickHandler->OnPointerClick(pointer);
    }
}

void TutorialPointerHandler::ResetPosition() {
    // Before any tutorial press there is no stored position and nothing moves. Otherwise `_inMove`
    // blocks tutorial presses and releases until the sequence completes.
    if (_startPos) {
        _inMove = true;
        engine::Sequence(*this)
            .Append(engine::tween::WorldMove(GetNode(), *_startPos, 0.5f))
            .OnComplete([this] { _inMove = false; });
    }
}

void TutorialPointerEventSender::OnCreate() {
    _selectable = GetNode().RequireComponent<engine::Selectable>();
}

void TutorialPointerEventSender::OnPointerDown(const engine::PointerEventData& pointer) {
    _selectable->OnPointerDown(pointer);
}

void TutorialPointerEventSender::OnPointerUp(const engine::PointerEventData& pointer) {
    _selectable->OnPointerUp(pointer);
}

}  // namespace moraine
