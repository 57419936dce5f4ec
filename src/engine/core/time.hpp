#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// The running game's time, in seconds unless a name says otherwise.
class Time {
public:
    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static std::int64_t Frame();
    static float Scale();
    static void SetScale(float scale);

    // From the game's clock; any thread.
    static std::int64_t UtcMilliseconds();
    static double MonotonicSeconds();
};

// Measures time on the game's clock.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart();
    bool IsRunning() const { return _startedAt.has_value(); }
    double ElapsedSeconds() const;
    std::int64_t ElapsedMilliseconds() const;

private:
    double _accumulated = 0;
    std::optional<double> _startedAt;
};

}  // namespace engine
