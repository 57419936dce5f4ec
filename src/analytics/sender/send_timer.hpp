#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/core/task.hpp"

namespace moraine {

// Paces the sender thread. A test binds one that it turns by hand.
class ISendTimer {
public:
    virtual ~ISendTimer() = default;

    // Blocks until the next cycle is due; false once stopped.
    virtual bool WaitForCycle() = 0;
    virtual void Stop() = 0;
};

// One cycle a second, by the real clock or the game's, whichever gets there first: the sender keeps up with
// a game that runs faster than real time, and goes on while no frames run.
class SendTimer final : public ISendTimer, public engine::Scope {
public:
    static constexpr std::chrono::milliseconds SendMsCheckDelay{1000};

    SendTimer();

    bool WaitForCycle() override;
    void Stop() override;

private:
    engine::Task<> FollowGameClock();
    bool IsDue() const;

    std::mutex _mutex;
    std::condition_variable _wake;
    double _dueAt = 0;  // on the game's clock
    bool _stopped = false;
};

}  // namespace moraine
