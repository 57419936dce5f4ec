#pragma once

#include "engine/core/runtime.hpp"

namespace moraine {

// Whether a tutorial is running, for those who need to know nothing else of it. `TutorialController` sets it.
struct TutorialActivity {
    static TutorialActivity& Current() { return engine::PerGame<TutorialActivity>(); }

    bool IsTutorialActive = false;
    // A step waits for a tap, or for its bubble to have been read: the board must not go on under it.
    bool HoldsBoard = false;
};

}  // namespace moraine
