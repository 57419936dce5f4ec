/*
 * Sleeps until each frame is due and measures the time between frames.
 */
#include "engine/app/frame_pacer.hpp"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

double FramePacer::Wait(int framesPerSecond) {
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // After a long delay the schedule restarts from now, instead of rushing frames to catch up.
    _due = std::max(_due + period, now);
    return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
}

}  // namespace engine
