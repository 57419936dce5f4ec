#pragma once

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Makes the node's rectangle take presses without drawing anything, as for an object in the world.
class TapArea : public Component, public IPointerDownHandler {
    ENGINE_COMPONENT(Component);

public:
    void OnPointerDown(const PointerEventData&) override { OnPress.Raise(); }

    Event<> OnPress;

private:
    void Describe(Appearance& appearance) const override;
};

}  // namespace engine
