#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

struct InputEvent;

enum class PointerAccess { None, PressOnly, Full };

// Turns the pointer into events for what it hits. A scene needs one, on any node.
class InputModule : public Component {
    ENGINE_COMPONENT(Component);

public:
    // The enabled one; null if there is none.
    static InputModule* Current();
    // The node that a press on `hit` would go to; null if there is none.
    static Node* PressReceiver(Node* hit);
    // How many presses, in this game, have passed the gate to a node that takes them.
    static std::uint64_t Presses();

    // The gate: what the pointer may do over `hit`. Empty space is always open.
    virtual PointerAccess AccessTo(const Node& /*hit*/, bool /*isTouch*/) const {
        return PointerAccess::Full;
    }

    // The node that was pressed last, which has the keyboard.
    Ref<Node> Selected;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Process();
    void ProcessPointer(const InputEvent& event);
    void Hover(Node* hit);
    void Press();
    void Drag();
    void Release();
    void EndPress();

    Subscription _frames;
    PointerEventData _pointer;
    std::vector<Ref<Node>> _hovered;
    Ref<Node> _pressed;
    Ref<Node> _dragged;
    bool _dragging = false;
};

}  // namespace engine
