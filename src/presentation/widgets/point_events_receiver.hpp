/*
 * Implements the engine's pointer handler interfaces and raises one event for each call, with the
 * same data. It keeps no state and decides nothing, so a component on another node can react to
 * this node's pointer. AnimatedClickButton, for one, listens to the down, exit and up events.
 */
#pragma once

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Turns the pointer's calls on its node into events.
class PointEventsReceiver : public engine::Component,
                            public engine::IPointerClickHandler,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
    ENGINE_COMPONENT(engine::Component);

public:
    using Pointer = const engine::PointerEventData&;

    void OnPointerClick(Pointer pointer) override { OnPointerClicked.Raise(pointer); }
    void OnPointerEnter(Pointer pointer) override { OnPointerEntered.Raise(pointer); }
    void OnPointerExit(Pointer pointer) override { OnPointerExited.Raise(pointer); }
    void OnPointerDown(Pointer pointer) override { OnPointerDowned.Raise(pointer); }
    void OnPointerUp(Pointer pointer) override { OnPointerUpped.Raise(pointer); }

    // The data is passed by const reference and not stored here, so a listener that needs it later
    // must take a copy.
    engine::Event<Pointer> OnPointerClicked;
    engine::Event<Pointer> OnPointerEntered;
    engine::Event<Pointer> OnPointerExited;
    engine::Event<Pointer> OnPointerDowned;
    engine::Event<Pointer> OnPointerUpped;
};

}  // namespace moraine
