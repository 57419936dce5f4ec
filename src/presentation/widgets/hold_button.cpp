/*
 * Counts the time since the press in Update and raises Hold at intervals once the press has lasted
 * long enough.
 */
#include "presentation/widgets/hold_button.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(HoldButton, _holdDuration, _upgradeInterval);

void HoldButton::OnPointerDown(const engine::PointerEventData&) {
    _isHeld = _isHoldEnter = true;
}

void HoldButton::OnPointerUp(const engine::PointerEventData&) {
    _isHeld = _isHoldEnter = false;
    _holdTime = _upgradeTimer = 0;
    OnEndHold.Raise();
}

void HoldButton::Update() {
    if (!_isHeld) {
        return;
    }
    _holdTime += engine::Time::Delta();
    if (_holdTime < _holdDuration) {
        return;
    }
    // Starts counting only after the hold duration is reached.
    _upgradeTimer += engine::Time::Delta();
    if (_upgradeTimer < _upgradeInterval) {
        return;
    }
    if (std::exchange(_isHoldEnter, false)) {
        OnStartHold.Raise();
    }
    Hold.Raise();
    // Any excess is dropped, so a slow frame yields one repeat, not several.
    _upgradeTimer = 0;
}

}  // namespace moraine
