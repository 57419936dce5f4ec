#pragma once

#include <limits>

#include "engine/core/event.hpp"
#include "engine/core/time.hpp"

namespace moraine {

// The level's clocks. Battle time is frame time multiplied by the game speed.
class TimeConfig {
public:
    float TimeMultiplier() const { return _timeMultiplier; }
    // Raises the event even when the value stays.
    void SetTimeMultiplier(float value) {
        _timeMultiplier = value;
        TimeMultiplierChanged.Raise(value);
    }

    bool IsStopped() const { return _timeMultiplier <= 0; }
    float GetTimeDelta() const { return engine::Time::Delta() * _timeMultiplier; }

    // Battle seconds; infinite at speed 0.
    float PlayerShootTime() const { return Shortened(0.5f); }
    float EnemyShootTime() const { return Shortened(0.5f); }
    float MoveTime() const { return Shortened(RunTime); }
    float Shortened(float seconds) const {
        return IsStopped() ? std::numeric_limits<float>::infinity() : seconds / _timeMultiplier;
    }

    // What the player waits for in a fight, at the game speed `speed`, in seconds. A pause or a wind-up of
    // `battleSeconds` runs on battle time; a run or a slide also takes a pace that follows the speed, so the
    // speed counts twice in it. Each fixed pause of a fight is at most `LongestPause` battle seconds (a
    // cast's length is the abilities table's); the content rules hold the slowest speed to these.
    static constexpr float LongestPause = 1.5f;
    static constexpr float RunTime = 0.1f;
    static double PauseSeconds(double battleSeconds, double speed) { return battleSeconds / speed; }
    static double RunSeconds(double speed) { return RunTime / speed / speed; }

    engine::Event<float> TimeMultiplierChanged;
    engine::Stopwatch Stopwatch;

private:
    float _timeMultiplier = 0;
};

}  // namespace moraine
