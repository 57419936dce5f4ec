/*
 * Gives access to the running game's frame times and clock, and measures elapsed time with a
 * stopwatch. Frame times change only in `Runtime::BeginFrame`, whereas the stopwatch reads the
 * monotonic clock and so ignores the time scale.
 */
#include "engine/core/time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"

namespace engine {

float Time::Delta() {
    return static_cast<float>(Runtime::Current()._delta);
}

float Time::UnscaledDelta() {
    return static_cast<float>(Runtime::Current()._unscaledDelta);
}

double Time::Now() {
    return Runtime::Current()._now;
}

double Time::UnscaledNow() {
    return Runtime::Current()._unscaledNow;
}

std::int64_t Time::Frame() {
    return Runtime::Current()._frame;
}

float Time::Scale() {
    return Runtime::Current()._timeScale;
}

void Time::SetScale(float scale) {
    // Negative scales become 0, which halts `Now`. The current `Delta` stays as it is; the new
    // scale counts from the next `BeginFrame`.
    Runtime::Current()._timeScale = std::max(scale, 0.0f);
}

std::int64_t Time::UtcMilliseconds() {
    return Runtime::Current()._clock.UtcMilliseconds();
}

double Time::MonotonicSeconds() {
    return Runtime::Current()._clock.MonotonicSeconds();
}

void Stopwatch::Start() {
    // Starting a running stopwatch keeps its first start time.
    if (!_startedAt) {
        _startedAt = Time::MonotonicSeconds();
    }
}

void Stopwatch::Stop() {
    // Taken before the start time is cleared, so runs add up: 2 seconds, a stop, then 3 more give
    // 5.
    _accumulated = ElapsedSeconds();
    _startedAt.reset();
}

void Stopwatch::Reset() {
    *this = {};
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return _accumulated + (_startedAt ? Time::MonotonicSeconds() - *_startedAt : 0);
}

std::int64_t Stopwatch::ElapsedMilliseconds() const {
    // Rounds to the nearest: 1.2346 seconds give 1235.
    return std::llround(ElapsedSeconds() * 1000);
}

}  // namespace engine
