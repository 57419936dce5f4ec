/*
 * Builds short tweens and sequences for scaling, sliding, jumping and text changes. Some functions
 * return a new sequence, while others add to the one the caller passes in. Several read the node's
 * current position or scale as its resting pose at the moment of the call, so calling them in the
 * middle of another move would make a halfway pose the final one. The slide-in functions also move
 * the node off its place at once, before any delay has passed. The two coroutines at the end work
 * frame by frame without tweens.
 */
#include "presentation/widgets/ready_to_use_animations.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

namespace ReadyToUseAnimations {

namespace tween = engine::tween;
using engine::Ease;

namespace {

constexpr float SlideOvershoot = 50;
constexpr float OffScreenLeft = -1550;

// A default Sequence{} is not active, which is how the slides tell that the caller gave none.
Sequence GivenOrNew(const Sequence& sequence, const Node& owner) {
    return sequence.IsActive() ? sequence : Sequence(owner);
}

}  // namespace

engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration) {
    return tween::To(group, group.Alpha, alpha, duration);
}

engine::Tween Fade(engine::Renderer& renderer, float alpha, float duration) {
    return tween::To(renderer, renderer.Color.A, alpha, duration);
}

Sequence DoBounceInSequence(Node& transform, Vec2 peakScale, std::optional<Vec2> endingScale,
                            float toPeakDuration, float toEndingDuration) {
    return Sequence(transform)
        .Append(tween::Scale(transform, peakScale, toPeakDuration))
        .Append(tween::Scale(transform, endingScale.value_or(Vec2(1)), toEndingDuration));
}

Sequence DoHideSequence(Node& transform, float toEndingDuration) {
    return Sequence(transform).Append(tween::Scale(transform, 0, toEndingDuration));
}

Sequence DoHideWithFadeSequence(Node& transform, engine::CanvasGroup& group, float toEndingDuration) {
    // Join runs the fade beside the shrink, so both end together.
    return DoHideSequence(transform, toEndingDuration).Join(Fade(group, 0, toEndingDuration));
}

void AnimateFadeOutHide(Sequence sequence, engine::CanvasGroup& group) {
    sequence.Insert(0, Fade(group, 0, 0.05f));
}

Sequence DoJumpingSequence(Node& transform, const Jump& jump) {
    // Read before anything moves, since the jump must end at this scale. From 1 the squash is
    // (1.15, 0.9) and the stretch (0.9, 1.1).
    const Vec2 endScale = transform.Scale;
    const Vec2 squashed = jump.BeforeJumpScale.value_or(endScale + Vec2(0.15f, -0.1f));
    const Vec2 stretched = jump.OnJumpScale.value_or(endScale + Vec2(-0.1f, 0.1f));
    const float restY = jump.DefaultPosY.value_or(transform.LocalPosition().y);
    // Without a delay the node dips until 0.2 seconds, rises until 0.5 and is back at rest height
    // at 0.8. Each Join starts together with the Append before it.
    return Sequence(transform)
        .AppendInterval(jump.Delay)
        .Append(tween::LocalMoveY(transform, jump.BottomPosY.value_or(restY - 7.5f), 0.2f))
        .Join(tween::Scale(transform, squashed, 0.2f))
        .Append(tween::LocalMoveY(transform, jump.TopPosY.value_or(restY + 30), 0.3f))
        .Join(tween::Scale(transform, stretched, 0.1f))
        .Append(tween::LocalMoveY(transform, restY, 0.3f))
        .Join(tween::Scale(transform, endScale, 0.2f))
        .Insert(jump.Delay + 0.65f, tween::Scale(transform, squashed, 0.2f))
        .Append(tween::Scale(transform, endScale, 0.2f));
}

Sequence DoWindowVerticalSlideDown(Node& window, float delay, float duration, Sequence sequence,
                                   float outCanvasY) {
    // A duration of 0.6 gives 0.2 seconds up by the overshoot and 0.4 seconds down and out.
    const float third = duration / 3;
    return GivenOrNew(sequence, window)
        .Insert(
            delay,
            tween::LocalMoveY(window, window.LocalPosition().y + SlideOvershoot, third).SetEase(Ease::Linear))
        .Insert(delay + third, tween::LocalMoveY(window, outCanvasY == -1 ? -1200 : outCanvasY, 2 * third)
                                   .SetEase(Ease::OutCubic));
}

Sequence DoWindowVerticalSlideUp(Node& window, float delay, float duration, Sequence sequence,
                                 float outCanvasY) {
    const float third = duration / 3;
    // Must be read before the window is moved below, as it is the place to come back to.
    const Vec2 rest = window.LocalPosition();
    // Done at once and not in the sequence, so the window does not stand in its place during the
    // delay.
    window.SetLocalPosition({rest.x, outCanvasY == -1 ? -1300 : outCanvasY});
    // The order of the slide down reversed: two thirds of the time to rise past the rest height,
    // one third to settle on it.
    return GivenOrNew(sequence, window)
        .Insert(delay, tween::LocalMoveY(window, rest.y + SlideOvershoot, 2 * third).SetEase(Ease::OutCubic))
        .Insert(delay + 2 * third, tween::LocalMoveY(window, rest.y, third).SetEase(Ease::Linear));
}

Sequence DoCharacterHorizontalSlide(Node& transform, float delay, float duration) {
    const Vec2 rest = transform.LocalPosition();
    transform.SetLocalPosition({OffScreenLeft, rest.y});
    // OutBack carries the node a little past its rest position before it settles.
    return Sequence(transform).Insert(delay,
                                      tween::LocalMoveX(transform, rest.x, duration).SetEase(Ease::OutBack));
}

Sequence DoCharacterHorizontalSlideBack(Node& transform, float delay, float duration,
                                        std::optional<float> customOutOfCanvas) {
    // The node stays off screen afterwards. DoCharacterHorizontalSlide takes the current position
    // as its rest, so put the node back before sliding it in again.
    return Sequence(transform).Insert(
        delay, tween::LocalMoveX(transform, customOutOfCanvas.value_or(OffScreenLeft), duration)
                   .SetEase(Ease::InQuart));
}

Sequence DoCharacterHorizontalSlideUpdated(Node& transform, float delay, float duration) {
    // Reads the rest position and moves the node away in one step. A pivot of 0.5 and a width of
    // 400 give -200.
    const float restX =
        std::exchange(transform.Position.x, -transform.Pivot.x * transform.LocalRect().Size.x);
    return Sequence(transform).Insert(
        delay, tween::AnchorMoveX(transform, restX, duration).SetEase(Ease::OutBack, 0.8f));
}

Sequence DoCharacterHorizontalSlideBackUpdated(Node& transform, Sequence sequence) {
    // Uses the given sequence as it is, without the fallback to a new one that the window slides
    // have.
    return sequence.Insert(0, tween::AnchorMoveX(transform, -2000, 0.2f).SetEase(Ease::InQuart));
}

void DoPunchTextChange(Sequence sequence, engine::Text& text, Vec2 punchForce,
                       std::optional<std::string> newText, float delay, float duration) {
    sequence.Insert(delay, tween::PunchScale(text.GetNode(), punchForce, duration, 1, 1));
    if (newText) {
        // The new text appears as the punch begins. The reference is tested because the text may
        // be gone by then.
        sequence.InsertCallback(delay, [target = engine::Ref(text), newText] {
            if (target) {
                target->Value = *newText;
            }
        });
    }
}

Sequence MakeBottomTextAppearAnimation(engine::Text& text, float moveDuration, float fadeDuration,
                                       float moveYDelta, float delay) {
    Node& node = text.GetNode();
    // Taken before the offset, because the text must come back to this point.
    const Vec2 rest = node.LocalPosition();
    // Hidden right away, so nothing shows during the delay; the fade and the move then start
    // together.
    text.Color.A = 0;
    node.SetLocalPosition(rest - Vec2(0, moveYDelta));
    return Sequence(node)
        .Insert(delay, Fade(text, 1, fadeDuration))
        .Insert(delay, tween::LocalMove(node, rest, moveDuration));
}

void AnimateIconMTText(Sequence sequence, engine::Text& text, bool right, float hideStartTime,
                       float appearStartTime, float margin) {
    // A text has no margins of its own, so its rectangle gives way on that side.
    Node& node = text.GetNode();
    // Must come before the position change, which multiplies by this scale.
    node.Scale = Vec2(2);
    node.Size.x -= margin;
    // Shifts the node so that only one side gives way. With a margin of 10, a pivot of 0.5 and
    // scale 2 the width shrinks by 20 on screen, 10 on each side; moving by -10 for the right
    // keeps the left edge in place. Each call takes off another margin.
    node.Position.x += margin * node.Scale.x * (right ? -node.Pivot.x : 1 - node.Pivot.x);
    sequence.Insert(appearStartTime, Fade(text, 1, 0.1f)).Insert(hideStartTime, Fade(text, 0, 0.1f));
}

engine::Tween AnimateTextValueChange(engine::Text& text, int currentValue, int targetValue, float duration) {
    return tween::Value(text, 0, 1, duration, [&text, currentValue, targetValue](float progress) {
        // Doubles hold any int exactly, while floats lose whole numbers above 16777216. At
        // progress 1 the result is exactly the target.
        text.Value = std::to_string(
            std::lround(std::lerp(double(currentValue), double(targetValue), double(progress))));
    });
}

engine::Task<> CoroutineChange(float start, float target, float duration,
                               std::function<void(float)> onUpdate) {
    for (float progress = 0; progress < 1;) {
        onUpdate(start + progress * (target - start));
        co_await engine::NextFrame();
        // A duration of zero or less ends the loop after one frame, in which the start value was
        // still reported.
        progress = duration > 0 ? progress + engine::Time::Delta() / duration : 1;
    }
    // The loop ends at or past 1 without reporting it, so the exact target is sent here.
    onUpdate(target);
}

engine::Task<> CoroutineDelay(float delay, std::function<void()> onComplete) {
    co_await engine::Delay(delay);
    if (onComplete) {
        onComplete();
    }
}

}  // namespace ReadyToUseAnimations

}  // namespace moraine
