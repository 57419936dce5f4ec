#pragma once

#include <algorithm>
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
    float PlayerShootTime() const { return Shortened(ShotTime); }
    float EnemyShootTime() const { return Shortened(ShotTime); }
    float MoveTime() const { return Shortened(RunTime); }
    float Shortened(float seconds) const {
        return IsStopped() ? std::numeric_limits<float>::infinity() : seconds / _timeMultiplier;
    }

    // What the player waits for in a fight, at the game speed `speed`, in seconds. A pause or a wind-up of
    // `battleSeconds` runs on battle time; a run or a slide also takes a pace that follows the speed, so the
    // speed counts twice in it. Each fixed pause of a fight is at most `LongestPause` battle seconds (a
    // cast's length is the abilities table's); a turn, reckoned below, outlasts each of them.
    static constexpr float LongestPause = 1.5f;
    static constexpr float RunTime = 0.1f;
    static double PauseSeconds(double battleSeconds, double speed) { return battleSeconds / speed; }
    static double RunSeconds(double speed) { return RunTime / speed / speed; }

    // The longest turn of a fight, from one number of the turn counter to the next, in its usual course: the
    // hero's move and the enemy's, each after a step (`StepDelay`) and followed by one, and a cast of
    // `castSeconds`; the first turn, the longest, also has the entrance and one step more. A move is a strike
    // (a run up, the wind-up, the recovery and a run back) or a shot (the wind-up and the flight). Each of
    // the turn's waits ends on a frame, so up to a frame late. A combo, a counter-attack, a kill with Fury, a
    // second cast or the first turn's skills, which fire three times, lengthen a turn beyond this.
    static constexpr float EntranceTime = 0.1f;  // real seconds, at any game speed
    static constexpr float StepDelay = 0.05f;    // battle seconds, between the steps of a fight
    static constexpr float StrikeWindUp = 0.3f;
    static constexpr float ShotWindUp = 0.65f;
    static constexpr float StrikeRecovery = 0.5f;  // real seconds, at any game speed
    // A shot flies ShotSpeed * ShotTime units a real second at any game speed, across the 540 units of the
    // stage at most.
    static constexpr float ShotTime = 0.5f;
    static constexpr int ShotSpeed = 6000;
    static constexpr float LongestFlight = 540 / (ShotSpeed * ShotTime);
    static constexpr int StepsOfTurn = 5;
    static constexpr int MovesOfTurn = 2;
    static constexpr int WaitsOfTurn = 1 + StepsOfTurn + 1 + MovesOfTurn * 4;  // the entrance and the cast
    static constexpr float FrameTime = 1.0f / 60;                              // at the target frame rate
    static double StrikeSeconds(double speed) {
        return 2 * RunSeconds(speed) + PauseSeconds(StrikeWindUp, speed) + StrikeRecovery;
    }
    static double ShotSeconds(double speed) { return PauseSeconds(ShotWindUp, speed) + LongestFlight; }
    static double TurnSeconds(double speed, double castSeconds) {
        return EntranceTime + PauseSeconds(StepsOfTurn * StepDelay + castSeconds, speed) +
               MovesOfTurn * std::max(StrikeSeconds(speed), ShotSeconds(speed)) + WaitsOfTurn * FrameTime;
    }

    engine::Event<float> TimeMultiplierChanged;
    engine::Stopwatch Stopwatch;

private:
    float _timeMultiplier = 0;
};

// The pauses and wind-ups kept here; the fight's others are held to the longest where they are defined.
static_assert(std::max({TimeConfig::StepDelay, TimeConfig::StrikeWindUp, TimeConfig::ShotWindUp}) <=
              TimeConfig::LongestPause);

}  // namespace moraine
