#pragma once

#include <any>

#include "engine/core/ref.hpp"
#include "engine/scene/node.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

class IWindowClosedCallbackReceiver;

// How a window is to be opened: `viewManager.Show(Window::RewardWindow, {.ForceOpen = true})`.
struct WindowOptions {
    IWindowClosedCallbackReceiver* ClosedCallbackReceiver = nullptr;
    engine::Ref<engine::Node> Parent = nullptr;  // in place of the safe area's container
    Window WithHide = Window::Empty;             // closed if current, or else taken out of the queue
    bool BlockSwitchPanel = false;               // leaves the panels as they are
    bool ForceOpen = false;                      // opens over an open window
    bool WithHideCurrent = false;
    float DelaySec = 0;
};

// One request to show a window.
struct WindowArguments : WindowOptions {
    Window Type = Window::Empty;
    std::any Argument;
    bool InstantHide = false;  // the panels that it displaces go without their animation

    bool operator==(const WindowArguments& other) const { return Type == other.Type; }
};

}  // namespace moraine
