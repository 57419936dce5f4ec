/*
 * Builds the timelines behind the tween handles and changes them through those handles. The tweens
 * that change a value all go through Custom, which registers a timeline with the current Tweener
 * and gives it a begin function. That function reads the start value when the timeline starts and
 * returns another that writes each step. A sequence is a timeline without a begin function, which
 * takes over tweens that are already registered. Handles hold weak pointers, so Active has to find
 * the timeline anew for each operation.
 */
#include "engine/animation/tween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/timeline.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"

namespace engine {

namespace {

// Writes one field of a timeline, or does nothing when the handle has no live one.
template <class Member, class Value>
void Assign(const std::shared_ptr<Timeline>& timeline, Member Timeline::* member, Value value) {
    if (timeline) {
        (*timeline).*member = std::move(value);
    }
}

}  // namespace

// The pointer returned shares ownership, so the timeline stays in memory while the caller works on
// it, even if a callback drops it from the list.
std::shared_ptr<Timeline> Tween::Active() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive() ? timeline : nullptr;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    Assign(Active(), &Timeline::Curve, ease);
    Assign(Active(), &Timeline::Overshoot, overshoot);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Assign(Active(), &Timeline::Delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // A count of 0 would give a full duration of 0, so it is taken as 1. Every negative count
    // means endless.
    Assign(Active(), &Timeline::Loops, count == 0 ? 1 : count);
    Assign(Active(), &Timeline::Looping, type);
    return *this;
}

Tween Tween::SetId(std::string id) const {
    Assign(Active(), &Timeline::Id, std::move(id));
    return *this;
}

Tween Tween::SetAutoKill(bool killOnCompletion) const {
    // Without the automatic kill, a completed tween stays active until it is killed or its target
    // goes.
    Assign(Active(), &Timeline::AutoKill, killOnCompletion);
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    Assign(Active(), &Timeline::TimeScale, scale);
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    Assign(Active(), &Timeline::OnStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    Assign(Active(), &Timeline::OnUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    Assign(Active(), &Timeline::OnComplete, std::move(callback));
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    Assign(Active(), &Timeline::OnKill, std::move(callback));
    return *this;
}

void Tween::Pause() const {
    Assign(Active(), &Timeline::Paused, true);
}

void Tween::Play() const {
    Assign(Active(), &Timeline::Paused, false);
}

void Tween::Kill(bool complete) const {
    if (const auto timeline = Active()) {
        timeline->Kill(complete);
    }
}

bool Tween::IsActive() const {
    return Active() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto timeline = Active();
    // A tween that is still waiting out its delay counts as playing.
    return timeline && !timeline->Paused && !timeline->IsComplete();
}

float Tween::Duration(bool includeLoops) const {
    const auto timeline = Active();
    return !timeline ? 0 : includeLoops ? timeline->FullDuration() : timeline->Length;
}

Task<> Tween::Completion() const {
    // The captured handle is weak, so waiting does not keep the tween alive. An endless tween ends
    // the wait only by dying.
    return WaitUntil([tween = *this] {
        const auto timeline = tween.Active();
        return !timeline || timeline->IsComplete();
    });
}

// The length starts at 0 and grows with what is added.
Sequence::Sequence(const Scope& owner) : Tween(Tweener::Current().Start(owner)) {}

// The current end becomes the new append time, and Join then places the tween there. After
// appending 2 seconds and then 1 second, the second tween starts at 2, the sequence is 3 long, and
// a Join would start at 2 as well.
Sequence Sequence::Append(const Tween& tween) const {
    Assign(Active(), &Timeline::LastAppendTime, Duration(false));
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = Active();
    return Insert(timeline ? timeline->LastAppendTime : 0, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    const auto timeline = Active();
    const auto member = tween.Active();
    if (!timeline) {
        // The tween is registered already and would play by itself, so it is killed along with the
        // plan it was meant for.
        tween.Kill();
    } else if (member && !member->Nested && member != timeline) {
        // Place reads the member's delay, loops and length at this moment, so changing them later
        // does not move the sequence's end.
        timeline->Place(std::max(time, 0.0f), member);
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto timeline = Active()) {
        // The append time is the start of the gap, not its end: with a length of 2 and an interval
        // of 1, a tween joined next starts at 2 and one appended next starts at 3.
        timeline->LastAppendTime = timeline->Length;
        timeline->Length += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The callback takes no time, so a tween joined after it starts at the same moment.
    Assign(Active(), &Timeline::LastAppendTime, Duration(false));
    return InsertCallback(Duration(false), std::move(callback));
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (const auto timeline = Active()) {
        // A time beyond the end lengthens the sequence up to the callback.
        timeline->Place(std::max(time, 0.0f), std::move(callback));
    }
    return *this;
}

namespace tween {

namespace {

using Apply = std::function<void(float)>;

// Exact at both ends.
template <class T>
T Lerp(T from, T to, float amount) {
    // Rounding could make the sum miss the goal slightly, so an amount of 1 returns it directly.
    // Amounts outside 0 to 1 are not clamped and go past the ends.
    return amount == 1 ? to : from + (to - from) * amount;
}

// The member is captured by reference and must live as long as the target. Its start value is
// copied when the outer function runs, not when the tween is made.
template <class T>
Tween Member(const Scope& target, T& member, T to, float duration) {
    return Custom(target, duration, [&member, to]() -> Apply {
        return [&member, from = member, to](float amount) { member = Lerp(from, to, amount); };
    });
}

// Pairs a getter with its setter, so that Move serves both local and world positions.
struct Space {
    Vec2 (Node::*Get)() const;
    void (Node::*Set)(Vec2);
};
constexpr Space Local{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Space Global{&Node::WorldPosition, &Node::SetWorldPosition};

// Leaves an axis without a goal alone, so that another tween can move it meanwhile.
Tween Move(Node& node, Space space, std::optional<float> x, std::optional<float> y, float duration) {
    return Custom(node, duration, [&node, space, x, y]() -> Apply {
        return [&node, space, x, y, from = (node.*space.Get)()](float amount) {
            // Read again at each step, since an axis without a goal must keep whatever value it
            // has by now.
            const Vec2 now = (node.*space.Get)();
            (node.*space.Set)({x ? Lerp(from.x, *x, amount) : now.x, y ? Lerp(from.y, *y, amount) : now.y});
        };
    });
}

// Passes through the offsets, evenly spaced in time, from and back to the value at the start.
template <class T>
Tween Swing(Node& node, T& member, std::vector<T> offsets, float duration) {
    // The zeros at both ends make the swing leave from the start value and return to it.
    offsets.insert(offsets.begin(), T(0));
    offsets.push_back(T(0));
    const auto begin = [&member, offsets]() -> Apply {
        return [&member, offsets, rest = member](float progress) {
            const float position = progress * static_cast<float>(offsets.size() - 1);
            // With offsets 0, p, 0 there are two legs, and a progress of 0.75 gives position 1.5,
            // which is halfway through leg 1. At progress 1 the position is 2, so the leg is held
            // at 1 and its amount becomes 1.
            const std::size_t leg = std::min(static_cast<std::size_t>(position), offsets.size() - 2);
            const float amount = Eased(Ease::OutQuad, position - static_cast<float>(leg));
            member = rest + Lerp(offsets[leg], offsets[leg + 1], amount);
        };
    };
    // Each leg is eased on its own. The default curve of Custom on top of that would make the legs
    // uneven in time.
    return Custom(node, duration, begin).SetEase(Ease::Linear);
}

// Counts the offsets between the two zeros, which is one less than the legs: 0.5 seconds at a
// vibrato of 10 gives 4 offsets and 5 legs of 0.1 seconds. Very short tweens still get one offset.
int SwingCount(float duration, int vibrato) {
    return std::max(static_cast<int>(duration * static_cast<float>(vibrato)) - 1, 1);
}

template <class T>
Tween Punch(Node& node, T& member, T punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    std::vector<T> offsets;
    for (int i = 0; i < count; ++i) {
        // With 4 offsets the strengths are 1, 0.75, 0.5 and 0.25. Every second one points the
        // other way, so a punch of 1 with elasticity 0.5 gives 1, -0.375, 0.5 and -0.125.
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(count);
        offsets.push_back(punch * (i % 2 == 0 ? strength : -strength * elasticity));
    }
    return Swing(node, member, std::move(offsets), duration);
}

}  // namespace

Tween Custom(const Scope& target, float duration, std::function<Apply()> begin) {
    const auto timeline = Tweener::Current().Start(target);
    // A negative duration becomes 0, and the tween then jumps to its end value when it starts.
    timeline->Length = duration > 0 ? duration : 0;
    timeline->Curve = Ease::OutQuad;
    timeline->Begin = std::move(begin);
    return Tween(timeline);
}

// Both ends are fixed by the caller, so nothing is read when the tween starts.
Tween Value(const Scope& target, float from, float to, float duration, Apply apply) {
    return Custom(target, duration, [from, to, apply]() -> Apply {
        return [from, to, apply](float amount) { apply(Lerp(from, to, amount)); };
    });
}

Tween To(const Scope& target, float& member, float to, float duration) {
    return Member(target, member, to, duration);
}

Tween To(const Scope& target, Vec2& member, Vec2 to, float duration) {
    return Member(target, member, to, duration);
}

Tween To(const Scope& target, Color& member, Color to, float duration) {
    return Custom(target, duration, [&member, to]() -> Apply {
        // Colours go through the engine's own Lerp, not the template above.
        return [&member, from = member, to](float amount) { member = engine::Lerp(from, to, amount); };
    });
}

Tween Scale(Node& node, Vec2 to, float duration) {
    return To(node, node.Scale, to, duration);
}

Tween Scale(Node& node, float to, float duration) {
    return Scale(node, Vec2(to), duration);
}

Tween AnchorMove(Node& node, Vec2 to, float duration) {
    return To(node, node.Position, to, duration);
}

// Refers to the one coordinate only, so it can run beside a tween of the other axis, whereas
// AnchorMove writes both.
Tween AnchorMoveX(Node& node, float to, float duration) {
    return To(node, node.Position.x, to, duration);
}

Tween AnchorMoveY(Node& node, float to, float duration) {
    return To(node, node.Position.y, to, duration);
}

Tween LocalMove(Node& node, Vec2 to, float duration) {
    return Move(node, Local, to.x, to.y, duration);
}

// The empty goal leaves the other axis to whatever else moves it.
Tween LocalMoveX(Node& node, float to, float duration) {
    return Move(node, Local, to, {}, duration);
}

Tween LocalMoveY(Node& node, float to, float duration) {
    return Move(node, Local, {}, to, duration);
}

Tween WorldMove(Node& node, Vec2 to, float duration) {
    return Move(node, Global, to.x, to.y, duration);
}

Tween WorldMoveX(Node& node, float to, float duration) {
    return Move(node, Global, to, {}, duration);
}

Tween WorldMoveY(Node& node, float to, float duration) {
    return Move(node, Global, {}, to, duration);
}

Tween Rotate(Node& node, float degrees, float duration) {
    return To(node, node.Rotation, degrees, duration);
}

Tween RotateShortest(Node& node, float degrees, float duration) {
    return Custom(node, duration, [&node, degrees]() -> Apply {
        // Replaces the start by the same direction within half a turn of the goal. From 350 to 10
        // the difference of -340 becomes 20, so the node turns from -10 to 10. The goal itself is
        // kept, so the tween ends at exactly the angle asked for.
        const float from = degrees - std::remainder(degrees - node.Rotation, 360.0f);
        return [&node, from, degrees](float amount) { node.Rotation = Lerp(from, degrees, amount); };
    });
}

Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato, float elasticity) {
    return Punch(node, node.Scale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Node& node, float degrees, float duration, int vibrato, float elasticity) {
    return Punch(node, node.Rotation, degrees, duration, vibrato, elasticity);
}

// The offsets are drawn when the tween is made, not when it starts, so its loops repeat the same
// shake.
Tween ShakePosition(Node& node, float duration, Vec2 strength, int vibrato, bool fadeOut) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vec2> offsets;
    float degrees = Random::Cosmetic().Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        offsets.push_back(Affine::From({}, degrees, Vec2(fade)).X * strength);
        // Turns by at least a quarter circle either way, so that successive offsets never point in
        // nearly the same direction.
        degrees += Random::Cosmetic().Range(90.0f, 270.0f);
    }
    return Swing(node, node.Position, std::move(offsets), duration);
}

void Kill(const Scope& target, bool complete) {
    Tweener::Current().KillWhere([&](const Timeline& timeline) { return timeline.Target.IsOf(target); },
                                 complete);
}

void Kill(std::string_view id, bool complete) {
    // Timelines that were given no id have an empty one, so an empty argument must match nothing,
    // or it would kill all of those.
    Tweener::Current().KillWhere([&](const Timeline& timeline) { return !id.empty() && timeline.Id == id; },
                                 complete);
}

// Members of sequences are not matched themselves but are killed by their parents, so with
// completion they reach their end values without their own OnComplete.
void KillAll(bool complete) {
    Tweener::Current().KillWhere([](const Timeline&) { return true; }, complete);
}

}  // namespace tween

}  // namespace engine
