#pragma once

#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"

namespace engine {

class Node;

// Positions are screen points.
struct PointerEventData {
    Vec2 Position{0};
    Vec2 PressPosition{0};
    Vec2 Delta{0};
    Vec2 ScrollDelta{0};
    Ref<Node> Hit;  // what is under the pointer
};

// A component gets pointer events by deriving from these. An event goes to the nearest node at or above the
// hit that has an enabled handler for it, and to all such handlers there.

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

// Goes to the node that took the press, wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

// A press and a release on the same node, with no drag between them.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

// Entering and leaving are told to every node from the hit upwards.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& pointer) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& pointer) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& pointer) = 0;
    virtual void OnEndDrag(const PointerEventData& pointer) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& pointer) = 0;
};

}  // namespace engine
