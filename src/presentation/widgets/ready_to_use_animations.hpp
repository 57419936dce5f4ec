#pragma once

#include <optional>

#include "engine/animation/tween.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class CanvasGroup;
class Renderer;
class Text;
}  // namespace engine

namespace moraine {

// Small animations for any view. A new sequence dies with the node that it moves.
namespace ReadyToUseAnimations {

using engine::Node;
using engine::Sequence;
using engine::Vec2;

engine::Tween Fade(engine::CanvasGroup& group, float alpha, float duration);
// A text, an image or anything else that is drawn.
engine::Tween Fade(engine::Renderer& renderer, float alpha, float duration);

// Without an ending scale it settles at 1.
Sequence DoBounceInSequence(Node& transform, Vec2 peakScale, std::optional<Vec2> endingScale,
                            float toPeakDuration, float toEndingDuration);
Sequence DoHideSequence(Node& transform, float toEndingDuration);
Sequence DoHideWithFadeSequence(Node& transform, engine::CanvasGroup& group, float toEndingDuration);
void AnimateFadeOutHide(Sequence sequence, engine::CanvasGroup& group);

// What is absent follows from the node's scale and height.
struct Jump {
    std::optional<Vec2> BeforeJumpScale = {};
    std::optional<Vec2> OnJumpScale = {};
    std::optional<float> DefaultPosY = {};
    std::optional<float> BottomPosY = {};
    std::optional<float> TopPosY = {};
    float Delay = 0;
};
Sequence DoJumpingSequence(Node& transform, const Jump& jump = {});

// These two add to `sequence`, or to a new one. An `outCanvasY` of -1 is just below the screen.
Sequence DoWindowVerticalSlideDown(Node& window, float delay, float duration, Sequence sequence = {},
                                   float outCanvasY = -1);
Sequence DoWindowVerticalSlideUp(Node& window, float delay, float duration, Sequence sequence = {},
                                 float outCanvasY = -1);

// In from the left and out again; the "updated" pair moves the anchored position.
Sequence DoCharacterHorizontalSlide(Node& transform, float delay, float duration);
Sequence DoCharacterHorizontalSlideBack(Node& transform, float delay, float duration,
                                        std::optional<float> customOutOfCanvas = {});
Sequence DoCharacterHorizontalSlideUpdated(Node& transform, float delay, float duration);
Sequence DoCharacterHorizontalSlideBackUpdated(Node& transform, Sequence sequence);

void DoPunchTextChange(Sequence sequence, engine::Text& text, Vec2 punchForce,
                       std::optional<std::string> newText, float delay, float duration);
Sequence MakeBottomTextAppearAnimation(engine::Text& text, float moveDuration, float fadeDuration,
                                       float moveYDelta, float delay = 0);
void AnimateIconMTText(Sequence sequence, engine::Text& text, bool right, float hideStartTime,
                       float appearStartTime, float margin);
engine::Tween AnimateTextValueChange(engine::Text& text, int currentValue, int targetValue, float duration);

// Frame routines: no tweens, so a change of scene does not stop them. Give them an owner with `.In(scope)`.
engine::Task<> CoroutineChange(float start, float target, float duration,
                               std::function<void(float)> onUpdate);
engine::Task<> CoroutineDelay(float delay, std::function<void()> onComplete);

}  // namespace ReadyToUseAnimations

}  // namespace moraine
