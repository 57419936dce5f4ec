#pragma once

#include <chrono>

namespace engine {

// Holds frames to a rate by sleeping.
class FramePacer {
public:
    // Sleeps until the next frame is due, and returns the seconds since the last one.
    double Wait(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace engine
