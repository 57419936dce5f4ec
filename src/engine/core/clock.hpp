#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// Where the date and real time come from. Read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t UtcMilliseconds() const = 0;
    virtual double MonotonicSeconds() const = 0;
    // Told the length of every frame, for clocks that follow the frames.
    virtual void OnFrame(double /*seconds*/) {}
};

class SystemClock final : public Clock {
public:
    std::int64_t UtcMilliseconds() const override;
    double MonotonicSeconds() const override;
};

// Stands still between frames, so that a run can be repeated exactly.
class FrameClock final : public Clock {
public:
    explicit FrameClock(std::int64_t startUtcMilliseconds = 1'800'000'000'000)
        : _startUtcMilliseconds(startUtcMilliseconds) {}

    std::int64_t UtcMilliseconds() const override;
    double MonotonicSeconds() const override { return _seconds; }
    void OnFrame(double seconds) override { _seconds = _seconds + seconds; }

    // As when the player sets the device's clock.
    void ShiftDate(std::int64_t milliseconds) { _startUtcMilliseconds += milliseconds; }

private:
    std::atomic<std::int64_t> _startUtcMilliseconds;
    std::atomic<double> _seconds = 0;
};

}  // namespace engine
