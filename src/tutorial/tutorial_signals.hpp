#pragma once

#include <string>
#include <string_view>

namespace moraine {

// A named game event on the signal bus. It completes the tutorial step that waits for that name.
struct TutorialSignal {
    std::string EventName;
};

// Whether two names of windows, panels, scenes or events are one: they may differ in the case of their first
// letter only.
inline bool SameTutorialName(std::string_view a, std::string_view b) {
    const auto lowerFirst = [](std::string_view text) {
        std::string lowered(text);
        if (!lowered.empty() && lowered.front() >= 'A' && lowered.front() <= 'Z') {
            lowered.front() += 'a' - 'A';
        }
        return lowered;
    };
    return lowerFirst(a) == lowerFirst(b);
}

// The events that the game fires by itself, without the player: the pin has stopped, a step's action is done.
// Every other comes of a press.
constexpr std::string_view StopMoveEvent = "stopMove";
constexpr std::string_view ActionCompleteEvent = "ActionComplete";

inline bool ComesWithoutAPress(std::string_view event) {
    return SameTutorialName(event, StopMoveEvent) || SameTutorialName(event, ActionCompleteEvent);
}

// A named game event on the signal bus. It starts the tutorial that waits for that name.
struct TutorialStartSignal {
    std::string EventName;
};

}  // namespace moraine
