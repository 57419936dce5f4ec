/*
 * Declares a component that tells a long press from a tap by two timers, both cleared on release.
 */
#pragma once

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Repeats for as long as it is held.
class HoldButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler {
    ENGINE_COMPONENT(engine::Component);

public:
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;

    engine::Event<> Hold;
    engine::Event<> OnStartHold;  // before the first repeat
    // Raised on each release, even after a tap too short for OnStartHold.
    engine::Event<> OnEndHold;

private:
    void Update() override;

    float _holdDuration = 0.5f;
    // Also delays the first repeat, which comes after about 0.5 + 0.1 = 0.6 seconds.
    float _upgradeInterval = 0.1f;
    bool _isHeld = false;
    float _holdTime = 0;
    float _upgradeTimer = 0;
    bool _isHoldEnter = false;
};

}  // namespace moraine
