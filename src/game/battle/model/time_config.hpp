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
    float MoveTime() const { return Shortened(0.1f); }
    float Shortened(float seconds) const {
        return IsStopped() ? std::numeric_limits<float>::infinity() : seconds / _timeMultiplier;
    }

    engine::Event<float> TimeMultiplierChanged;
    engine::Stopwatch Stopwatch;

private:
    float _timeMultiplier = 0;
};

}  // namespace moraine
