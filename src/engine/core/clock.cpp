/*
 * Reads the date and elapsed time from the system, or computes the date from a start and the
 * summed frame time.
 */
#include "engine/core/clock.hpp"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t SystemClock::UtcMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t FrameClock::UtcMilliseconds() const {
    // Rounds the running total, so rounding errors never add up.
    return _startUtcMilliseconds + std::llround(_seconds * 1000);
}

}  // namespace engine
