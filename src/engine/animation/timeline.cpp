/*
 * Moves timelines along: turns the time that has passed into a loop and a progress, and hands
 * these to a value or to the entries of a sequence. Tweener::Update calls Advance on the timelines
 * that play by themselves. Advance goes through Seek and ShowLoop to the apply function or to
 * PlayForward and PlayBackward, which call Seek on their members in turn. Callbacks may kill a
 * timeline or its target on the way, so IsAlive is asked again after them.
 */
#include "engine/animation/timeline.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

namespace {

// Sums of frame times fall a hair short of the durations that they are meant to reach.
constexpr double Tolerance = 1e-5;

}  // namespace

void Timeline::Advance(float seconds) {
    if (Paused || _complete) {
        return;
    }
    _elapsed += static_cast<double>(seconds) * TimeScale;
    // The delay is measured in scaled time: at a TimeScale of 2, a Delay of 1 is over after half a
    // second.
    if (_elapsed + Tolerance < Delay) {
        return;
    }
    Seek(_elapsed - Delay, Callbacks::Run);
    if (_complete && AutoKill) {
        Kill(false);
    }
}

void Timeline::Kill(bool complete) {
    // An endless timeline has no end to jump to, so it is killed where it stands.
    if (complete && IsAlive() && !_complete && Loops >= 0) {
        Seek(FullDuration(), Callbacks::Skip);
        Notify(OnComplete, Callbacks::Run);
    }
    // OnComplete may have killed the timeline already. One whose target has gone also stops here,
    // without OnKill.
    if (!IsAlive()) {
        return;
    }
    _killed = true;
    for (const Entry& entry : _entries) {
        if (entry.Member) {
            entry.Member->Kill(false);
        }
    }
    // Called directly, since Notify skips a timeline that is no longer alive.
    if (OnKill) {
        Guarded(OnKill);
    }
}

// A member with Delay 0.5, Length 2 and 3 loops, placed at 1, gets an entry at 1.5 and stretches
// the sequence to at least 7.5. An endless member is cut to one loop, or the sequence would have
// no end.
void Timeline::Place(float time, std::shared_ptr<Timeline> member) {
    member->Nested = true;
    member->Loops = std::max(member->Loops, 1);
    time += member->Delay;
    Length = std::max(Length, time + member->FullDuration());
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::Time), {time, std::move(member)});
}

void Timeline::Place(float time, std::function<void()> callback) {
    Length = std::max(Length, time);
    _entries.insert(std::ranges::upper_bound(_entries, time, {}, &Entry::Time),
                    {time, nullptr, std::move(callback)});
}

void Timeline::Seek(double time, Callbacks callbacks) {
    if (!_started && IsAlive()) {
        _started = true;
        Notify(OnStart, callbacks);
        if (Begin && IsAlive()) {
            _apply = Begin();
        }
    }
    const bool atEnd = Loops >= 0 && time + Tolerance >= FullDuration();
    // The end belongs to the last loop, not to a new one: with Length 2 and 3 loops, time 3 is
    // loop 1 at 1, and time 6 is loop 2 at 2.
    const int loop = atEnd ? Loops - 1 : Length > 0 ? static_cast<int>(std::max(time, 0.0) / Length) : 0;
    if (loop > _loop && !_entries.empty()) {
        // Plays what the old loop still had to show before its entries are rearmed. Loops that one
        // step jumps over entirely are not played.
        ShowLoop(_loop, Length, callbacks);
        Rearm();
    }
    _loop = loop;
    ShowLoop(loop, atEnd ? Length : time - static_cast<double>(loop) * Length, callbacks);
    Notify(OnUpdate, callbacks);

    if (std::exchange(_complete, atEnd) != atEnd && atEnd) {
        Notify(OnComplete, callbacks);
    }
}

void Timeline::ShowLoop(int loop, double time, Callbacks callbacks) {
    if (!IsAlive()) {
        return;
    }
    const bool backward = Looping == LoopType::Yoyo && loop % 2 == 1;
    // A timeline without length shows its end at once.
    const float progress = Length > 0 ? static_cast<float>(time / Length) : 1;
    const float eased = Eased(Curve, backward ? 1 - progress : progress, Overshoot);
    if (_apply) {
        _apply(eased);
    } else if (backward) {
        PlayBackward(static_cast<double>(eased) * Length);
    } else {
        PlayForward(static_cast<double>(eased) * Length, callbacks);
    }
}

void Timeline::PlayForward(double time, Callbacks callbacks) {
    // By index, since a callback may add entries.
    for (std::size_t i = 0; i < _entries.size() && IsAlive() && _entries[i].Time <= time + Tolerance; ++i) {
        const bool isNew = !std::exchange(_entries[i].Reached, true);
        if (Timeline* member = _entries[i].Member.get()) {
            // A completed member is left alone, so that it does not overwrite what later members
            // do to the same value.
            if (isNew || !member->_complete) {
                member->Seek(time - _entries[i].Time, callbacks);
            }
        } else if (isNew) {
            Notify(_entries[i].Callback, callbacks);
        }
    }
}

// Goes from the last entry to the first, so that of two members that change the same value, the
// earlier one has the final word. A member that lies wholly ahead of the time is held at its start
// value.
void Timeline::PlayBackward(double time) {
    for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
        Timeline* member = entry->Member.get();
        if (member && member->_started && time < entry->Time + member->FullDuration()) {
            member->Seek(std::max(time - entry->Time, 0.0), Callbacks::Skip);
        }
    }
}

// Members keep the start values that they read in the first loop.
void Timeline::Rearm() {
    for (Entry& entry : _entries) {
        entry.Reached = false;
        if (entry.Member) {
            entry.Member->_complete = false;
            entry.Member->_loop = 0;
            entry.Member->Rearm();
        }
    }
}

void Timeline::Notify(const std::function<void()>& callback, Callbacks callbacks) const {
    if (callback && callbacks == Callbacks::Run && IsAlive()) {
        Guarded(std::function(callback));  // a copy, since a callback may replace itself
    }
}

Tweener& Tweener::Current() {
    return PerGame<Tweener>();
}

std::shared_ptr<Timeline> Tweener::Start(const Scope& target) {
    return _timelines.emplace_back(std::make_shared<Timeline>(target));
}

void Tweener::Update(float seconds) {
    const std::size_t count = _timelines.size();  // those made meanwhile wait for the next update
    // By index, since a callback may start a tween and so move the list's storage.
    for (std::size_t i = 0; i < count; ++i) {
        Timeline& timeline = *_timelines[i];
        if (timeline.Nested || !timeline.IsAlive()) {
            continue;
        }
        try {
            timeline.Advance(seconds);
        } catch (...) {
            LogCurrentException();
            timeline.Kill(false);
        }
    }
    // Freed only once the list is whole again: what a callback captured may start a tween as it goes.
    std::vector<std::shared_ptr<Timeline>> ended;
    for (auto& timeline : _timelines) {
        // Nested timelines leave the list too; the entry in their sequence keeps them.
        if (timeline->Nested || !timeline->IsAlive()) {
            ended.push_back(std::move(timeline));
        }
    }
    std::erase(_timelines, nullptr);
}

void Tweener::KillWhere(const std::function<bool(const Timeline&)>& matches, bool complete) {
    const std::size_t count = _timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Timeline& timeline = *_timelines[i]; !timeline.Nested && matches(timeline)) {
            timeline.Kill(complete);
        }
    }
}

int Tweener::Count() const {
    return static_cast<int>(std::ranges::count_if(
        _timelines, [](const auto& timeline) { return !timeline->Nested && timeline->IsAlive(); }));
}

}  // namespace engine
