#pragma once

#include <string>

namespace moraine {

// A named game event on the signal bus. It completes the tutorial step that waits for that name.
struct TutorialSignal {
    std::string EventName;
};

// A named game event on the signal bus. It starts the tutorial that waits for that name.
struct TutorialStartSignal {
    std::string EventName;
};

}  // namespace moraine
