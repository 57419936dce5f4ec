#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/ease.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/task.hpp"

namespace engine {

class Node;
class Timeline;

enum class LoopType { Restart, Yoyo };

// A handle to an animation. A tween plays from the next update and reads its start value when it starts. It
// dies with its target, without a callback, and a handle to a dead tween does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // Set these before the tween joins a sequence. The default ease is `OutQuad`, for a sequence `Linear`.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  // -1: without end
    Tween SetId(std::string id) const;
    Tween SetAutoKill(bool killOnCompletion) const;
    Tween SetTimeScale(float scale) const;

    // Each replaces the earlier callback of its kind.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnKill(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    // Completing jumps to the end values and calls `OnComplete`, but no callback inside a sequence.
    void Kill(bool complete = false) const;

    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    // Without the delay; an endless tween counts one loop.
    float Duration(bool includeLoops = true) const;

    // Ends when the tween has completed or died.
    Task<> Completion() const;

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> Active() const;

private:
    std::weak_ptr<Timeline> _timeline;
};

// Tweens and callbacks on one time line. It dies with its owner; a member whose target has gone is skipped.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Scope& owner);

    Sequence Append(const Tween& tween) const;
    // Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float time, std::function<void()> callback) const;
};

namespace tween {

// The general form: `begin` runs when the tween starts and returns what applies the eased progress.
Tween Custom(const Scope& target, float duration, std::function<std::function<void(float)>()> begin);

Tween Value(const Scope& target, float from, float to, float duration, std::function<void(float)> apply);

// Animate a member of the target.
Tween To(const Scope& target, float& member, float to, float duration);
Tween To(const Scope& target, Vec2& member, Vec2 to, float duration);
Tween To(const Scope& target, Color& member, Color to, float duration);

Tween Scale(Node& node, Vec2 to, float duration);
Tween Scale(Node& node, float to, float duration);
// The node's `Position`, from its anchors.
Tween AnchorMove(Node& node, Vec2 to, float duration);
Tween AnchorMoveX(Node& node, float to, float duration);
Tween AnchorMoveY(Node& node, float to, float duration);
Tween LocalMove(Node& node, Vec2 to, float duration);
Tween LocalMoveX(Node& node, float to, float duration);
Tween LocalMoveY(Node& node, float to, float duration);
Tween WorldMove(Node& node, Vec2 to, float duration);
Tween WorldMoveX(Node& node, float to, float duration);
Tween WorldMoveY(Node& node, float to, float duration);
// To exactly this angle, so 720 turns twice.
Tween Rotate(Node& node, float degrees, float duration);
Tween RotateShortest(Node& node, float degrees, float duration);

// Swing out and back with falling strength, `vibrato` times a second. The elasticity is how far the swing
// goes to the other side. All three end where they began.
Tween PunchScale(Node& node, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Node& node, float degrees, float duration, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, float duration, Vec2 strength, int vibrato = 10, bool fadeOut = true);

// Tweens inside a sequence go only with it.
void Kill(const Scope& target, bool complete = false);
void Kill(std::string_view id, bool complete = false);
void KillAll(bool complete = false);

}  // namespace tween

}  // namespace engine
