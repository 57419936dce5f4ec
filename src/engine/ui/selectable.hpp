#pragma once

#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// A control that can be pressed and switched off.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
    ENGINE_COMPONENT(Component);

public:
    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData&) override { _pressed = IsInteractable(); }
    void OnPointerUp(const PointerEventData&) override { _pressed = false; }
    void OnPointerExit(const PointerEventData&) override { _pressed = false; }

    bool Interactable = true;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _pressed = false;
};

}  // namespace engine
