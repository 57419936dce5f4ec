/*
 * Holds the state of a tween or sequence, and the list that plays them. A timeline either applies
 * a value, through the function that Begin returns, or plays the entries that Place has added;
 * both kinds share the clock, the loops, the easing and the callbacks. Tweener owns a timeline
 * from Start on, until it dies or a sequence takes it over.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.hpp"

namespace engine {

// What a `Tween` handle points to: a value's change, or a list of other timelines and callbacks.
class Timeline {
public:
    explicit Timeline(const Scope& target) : Target(target.Token()) {}

    bool IsAlive() const { return !_killed && Target.IsAlive(); }
    bool IsComplete() const { return _complete; }
    float FullDuration() const { return Length * static_cast<float>(Loops < 0 ? 1 : Loops); }

    // For timelines that play by themselves.
    void Advance(float seconds);
    void Kill(bool complete);

    void Place(float time, std::shared_ptr<Timeline> member);
    void Place(float time, std::function<void()> callback);

    Lifetime Target;
    std::string Id;
    Ease Curve = Ease::Linear;
    float Overshoot = DefaultOvershoot;
    float Length = 0;  // of one loop
    float Delay = 0;
    // Used in Advance, which Tweener does not call for members of a sequence, so it has no effect
    // on them.
    float TimeScale = 1;
    float LastAppendTime = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool AutoKill = true;
    bool Paused = false;
    bool Nested = false;
    // Called once, at the first Seek; the function it returns then receives the eased progress.
    std::function<std::function<void(float)>()> Begin;
    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;

private:
    enum class Callbacks { Run, Skip };

    struct Entry {
        // Counted from the start of the loop, with the member's own delay included.
        float Time;
        std::shared_ptr<Timeline> Member;
        std::function<void()> Callback;
        // Cleared for a new loop, so that a callback runs at most once in each.
        bool Reached = false;
    };

    void Seek(double time, Callbacks callbacks);
    void ShowLoop(int loop, double time, Callbacks callbacks);
    void PlayForward(double time, Callbacks callbacks);
    void PlayBackward(double time);
    void Rearm();
    void Notify(const std::function<void()>& callback, Callbacks callbacks) const;

    std::function<void(float)> _apply;
    std::vector<Entry> _entries;  // by time, then by arrival
    // In scaled seconds, delay included.
    double _elapsed = 0;
    int _loop = 0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
};

// Plays the game's tweens, oldest first.
class Tweener {
public:
    static Tweener& Current();

    std::shared_ptr<Timeline> Start(const Scope& target);
    void Update(float seconds);
    void KillWhere(const std::function<bool(const Timeline&)>& matches, bool complete);
    void Clear() { _timelines.clear(); }
    int Count() const;

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
};

}  // namespace engine
