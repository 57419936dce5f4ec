/*
 * Turns a frame's pointer events into calls on the handlers of the nodes under the pointer.
 * Process picks the events that count; ProcessPointer hit-tests each, asks AccessTo what is
 * allowed, updates _pointer and the hovered nodes, and passes on to Press, Drag, Release or a
 * scroll. Press remembers who gets the press and who gets a drag, a drag past the threshold takes
 * the press away, and EndPress forgets both. Handlers can change the scene, so references are
 * tested again before they are used for a call.
 */
#include "engine/input/input_module.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/display_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/register.hpp"
#include "engine/scene/world.hpp"

namespace engine {

ENGINE_REGISTER(InputModule);

namespace {

constexpr float DragThreshold = 20;  // canvas units

// Kept per game and not in the module, so the count goes on when another module takes over.
struct EnabledModule {
    Ref<InputModule> Module;
    std::uint64_t Presses = 0;
};

// Gathers the handlers before any is called, so that one which adds or removes components does not
// disturb the loop over them.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Node& node) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

// The nearest node at or above `node` with a handler of any of these kinds.
template <class... Handlers>
Node* ReceiverOf(Node* node) {
    // Climbs while every one of the lists is empty, so a single handler of any kind stops it; a
    // null parent ends it with null.
    while (node && (HandlersOn<Handlers>(*node).empty() && ...)) {
        node = node->Parent();
    }
    return node;
}

// Calls handlers on this node only; climbing to a parent is left to the caller, through
// ReceiverOf.
template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEventData&),
          const PointerEventData& pointer) {
    if (!node) {
        return;
    }
    for (const Ref<Component>& handler : HandlersOn<Handler>(*node)) {
        // A handler called earlier in this loop may have removed or disabled this one.
        if (handler && handler->IsActiveAndEnabled()) {
            Guarded([&] { (dynamic_cast<Handler&>(*handler).*method)(pointer); });
        }
    }
}

// Builds the hit areas anew each time, so an event meets the scene as the handlers of the previous
// one left it.
Node* HitAt(Vec2 screenPoint) {
    return DisplayList(World::Current().Root(), DisplayList::Content::HitAreas).HitTest(screenPoint);
}

}  // namespace

InputModule* InputModule::Current() {
    return PerGame<EnabledModule>().Module.Get();
}

std::uint64_t InputModule::Presses() {
    return PerGame<EnabledModule>().Presses;
}

// A node with only a click handler has to take the press too, or Release would have nothing to
// click.
Node* InputModule::PressReceiver(Node* hit) {
    return ReceiverOf<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

void InputModule::OnEnable() {
    PerGame<EnabledModule>().Module = this;
    Input::Current();  // so that it subscribes first, and has this frame's events when they are processed
    _frames = World::Current().OnInput.Subscribe(*this, [this] { Process(); });
}

void InputModule::OnDisable() {
    _frames.End();
    // Another module may have been enabled since, and its entry must stay.
    if (Current() == this) {
        PerGame<EnabledModule>().Module = nullptr;
    }
}

void InputModule::Process() {
    using enum InputEvent::Kind;
    const std::vector<InputEvent>& events = Input::Current().Events();
    for (std::size_t index = 0; index < events.size(); ++index) {
        const InputEvent& event = events[index];
        // Of a run of moves only the last is processed, which saves hit tests: move, move, down
        // handles the second move and the down.
        const bool movesOn = index + 1 < events.size() && events[index + 1].Type == PointerMove;
        const bool isPress = (event.Type == PointerDown || event.Type == PointerUp) && event.Button == 0;
        if (isPress || event.Type == Scroll || (event.Type == PointerMove && !movesOn)) {
            ProcessPointer(event);
        }
    }
}

void InputModule::ProcessPointer(const InputEvent& event) {
    using enum InputEvent::Kind;
    // The Position of a scroll holds notches, so the pointer stays where it last was.
    const Vec2 position = event.Type == Scroll ? _pointer.Position : event.Position;
    Node* hit = HitAt(position);
    const PointerAccess access = hit ? AccessTo(*hit, event.IsTouch) : PointerAccess::Full;
    // The exchange stores the new position and gives back the old: from (10, 0) to (14, 3) the
    // delta is (4, 3).
    _pointer.Delta = position - std::exchange(_pointer.Position, position);
    _pointer.ScrollDelta = event.Type == Scroll ? event.Position : Vec2(0);
    _pointer.Hit = access == PointerAccess::None ? nullptr : hit;
    // Comes before the press, so a control is entered first even by a finger, which lands without
    // moving there.
    Hover(_pointer.Hit.Get());

    if (access == PointerAccess::None) {
        // A release over a closed node must still end the press, or a running drag would go on
        // after it.
        if (event.Type == PointerUp) {
            EndPress();
        }
    } else if (event.Type == PointerDown) {
        Press();
    } else if (event.Type == PointerUp) {
        Release();
    } else if (access == PointerAccess::Full && event.Type == PointerMove) {
        Drag();
    } else if (access == PointerAccess::Full) {
        // Downs, ups and moves are dealt with above, so this is a scroll. PressOnly lets neither
        // scrolls nor drags through.
        Send(ReceiverOf<IScrollHandler>(hit), &IScrollHandler::OnScroll, _pointer);
    }
    // A lifted finger points at nothing any more, so it leaves what it hovered.
    if (event.Type == PointerUp && event.IsTouch) {
        Hover(nullptr);
    }
}

// Compares the chain from the hit up to the root with the previous one. Moving between two
// children of a panel tells the children, but not the panel, which is in both chains. Exits go out
// before enters.
void InputModule::Hover(Node* hit) {
    std::vector<Ref<Node>> hovered;
    for (Node* node = hit; node; node = node->Parent()) {
        hovered.emplace_back(node);
    }
    const std::vector<Ref<Node>> before = std::exchange(_hovered, hovered);
    for (const Ref<Node>& node : before) {
        if (std::find(hovered.begin(), hovered.end(), node) == hovered.end()) {
            Send(node, &IPointerExitHandler::OnPointerExit, _pointer);
        }
    }
    for (const Ref<Node>& node : hovered) {
        if (std::find(before.begin(), before.end(), node) == before.end()) {
            Send(node, &IPointerEnterHandler::OnPointerEnter, _pointer);
        }
    }
}

void InputModule::Press() {
    // Closes a press whose release never came, so that a drag still running gets its OnEndDrag.
    EndPress();
    _pointer.PressPosition = _pointer.Position;
    _pressed = PressReceiver(_pointer.Hit.Get());
    // Press and drag can go to different nodes: a button in a scrolling list may take the press
    // and the list the drag.
    _dragged = ReceiverOf<IDragHandler>(_pointer.Hit.Get());
    // A press that nothing takes clears the selection.
    Selected = _pressed;
    if (_pressed) {
        ++PerGame<EnabledModule>().Presses;
    }
    Send(_pressed, &IPointerDownHandler::OnPointerDown, _pointer);
}

void InputModule::Drag() {
    const float travelled = glm::distance(_pointer.Position, _pointer.PressPosition);
    // At 2 pixels per unit the pointer must get more than 20 * 2 = 40 away from the press. Once a
    // drag has begun, coming back closer does not stop it.
    if (_dragged && !_dragging && travelled > DragThreshold * Screen::Current().PixelsPerUnit()) {
        // The drag takes the press away; leaving first tells a control that this release is no tap.
        _dragging = true;
        // Emptied before the handlers run, so the later Release sends neither a second up nor a
        // click.
        const Ref<Node> pressed = std::exchange(_pressed, nullptr);
        Send(pressed, &IPointerExitHandler::OnPointerExit, _pointer);
        Send(pressed, &IPointerUpHandler::OnPointerUp, _pointer);
    }
    if (_dragging) {
        Send(_dragged, &IDragHandler::OnDrag, _pointer);
    }
}

void InputModule::Release() {
    // Decided before OnPointerUp, whose handlers may change the scene. Releasing over a child of
    // the pressed node is still a click.
    const bool isClick = _pressed && _pointer.Hit && _pointer.Hit->IsWithin(*_pressed);
    Send(_pressed, &IPointerUpHandler::OnPointerUp, _pointer);
    if (isClick) {
        // Climbs again, since the pressed node may have only a down or up handler while a parent
        // has the click.
        Send(ReceiverOf<IPointerClickHandler>(_pressed.Get()), &IPointerClickHandler::OnPointerClick,
             _pointer);
    }
    EndPress();
}

void InputModule::EndPress() {
    // Cleared before the call, so that OnEndDrag goes out once per drag.
    if (std::exchange(_dragging, false)) {
        Send(_dragged, &IDragHandler::OnEndDrag, _pointer);
    }
    _pressed = nullptr;
    _dragged = nullptr;
}

}  // namespace engine
