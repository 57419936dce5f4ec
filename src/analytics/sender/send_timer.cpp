/*
 * Blocks the sender thread on a condition variable until a second of real time passes, Stop is
 * called, or a coroutine polling the game's clock finds the cycle due. _mutex guards the due time
 * and the stop flag that they share.
 */
#include "analytics/sender/send_timer.hpp"

#include "engine/core/time.hpp"

namespace moraine {

namespace {

constexpr float GameClockCheckSeconds = 0.25f;

}  // namespace

SendTimer::SendTimer() {
    FollowGameClock();
}

bool SendTimer::WaitForCycle() {
    std::unique_lock lock(_mutex);
    _dueAt = engine::Time::MonotonicSeconds() + std::chrono::duration<double>(SendMsCheckDelay).count();
    // The predicate keeps a stray wake-up from starting a cycle early.
    _wake.wait_for(lock, SendMsCheckDelay, [this] { return _stopped || IsDue(); });
    return !_stopped;
}

void SendTimer::Stop() {
    const std::lock_guard lock(_mutex);
    _stopped = true;
    _wake.notify_all();
}

engine::Task<> SendTimer::FollowGameClock() {
    while (true) {
        co_await engine::DelayUnscaled(GameClockCheckSeconds);
        // Released before the next co_await, so the delay does not hold up WaitForCycle.
        const std::lock_guard lock(_mutex);
        if (IsDue()) {
            _wake.notify_all();
        }
    }
}

bool SendTimer::IsDue() const {
    return engine::Time::MonotonicSeconds() >= _dueAt;
}

}  // namespace moraine
