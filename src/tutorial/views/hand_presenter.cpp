/*
 * Animates a hand that taps one place or drags from one place to another, by the ShowHand overload
 * called. HandContainer carries the world position and the pointing direction, while Hand carries
 * the gesture itself as local position, tilt and scale. Init comes first, because it makes the id
 * under which both overloads start their loop and by which a later ShowHand or HideHand kills it.
 * During a drag, PointLine stretches a trail towards the end point.
 */
#include "tutorial/views/hand_presenter.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

ENGINE_REGISTER(PointLine, SpriteRenderer);
ENGINE_REGISTER(HandPresenter, TutorPointLine, HandContainer, Hand, HandRenderer);

void PointLine::OnCreate() {
    // Kept so that each Move can start from the unstretched size; a sprite without a size of its
    // own counts as 40 by 40.
    _startSize = SpriteRenderer->Size.value_or(Vec2(40));
}

// The node travels only to the midpoint while the sprite widens, and the rotation lays its X axis
// along the path. From (0, 0) to (10, 0) the midpoint is (5, 0), d is 5, the width grows by 40 and
// the angle is 180 + 180 = 360, which is no turn.
engine::Sequence PointLine::Move(Vec2 to, float duration) {
    engine::Node& node = GetNode();
    const Vec2 p = node.WorldPosition();
    const Vec2 mid = p + (to - p) / 2.f;
    const float d = glm::length(mid - to);
    // When start and end coincide there is no direction, and the test avoids a division by zero.
    const Vec2 dir = d <= 0.00001f ? Vec2(0) : (mid - to) / d;
    node.Rotation = std::atan2(dir.y, dir.x) * 180 / std::numbers::pi_v<float> + 180;
    node.SetWorldPosition(p);
    SpriteRenderer->Size = _startSize;
    const Vec2 from = _startSize;
    const Vec2 grown(_startSize.x + 8 * d, _startSize.y);
    engine::Ref<engine::SpriteRenderer> sprite = SpriteRenderer;
    return engine::Sequence(*this)
        .Insert(0, tween::Value(*this, 0, 1, duration,
                                [sprite, from, grown](float t) { sprite->Size = from + (grown - from) * t; }))
        .Insert(0, tween::WorldMove(node, mid, duration));
}

void HandPresenter::Init(engine::Camera& camera) {
    _camera = &camera;
    _uniqueId = std::string(_handAnimationID) + "_" + engine::NewGuid();
}

void HandPresenter::ShowHand(Vec2 position, int rotation, int offset, Vec2 pointerOffset, float scale,
                             bool mirror) {
    // Mirroring changes the sign of each X value, scale and sideways shift alike: at scale 1 the
    // hand gets scale (-1, 1).
    const float m = mirror ? -1.f : 1.f;
    HandContainer->SetActive(true);
    tween::Kill(_uniqueId);
    Hand->Scale = Vec2(0);
    tween::Scale(*Hand, Vec2(m * scale, scale), 0.2f);
    Hand->SetLocalPosition({m * 0.2f, -static_cast<float>(offset)});
    Hand->Rotation = 0;
    HandContainer->Rotation = static_cast<float>(rotation);
    HandContainer->SetWorldPosition(position + pointerOffset);
    // Kept for LateUpdate, which adds it to the followed node's position.
    _offset = pointerOffset;
    HandRenderer->Color.A = 0;
    tween::Tint(*HandRenderer, engine::Color(), 0.2f);

    // One press shrinks, shifts and tilts the hand together for 0.3 seconds and, by the second
    // yoyo loop, takes it back in another 0.3. That is why the presses start 0.6 apart, at 0.5 and
    // 1.1.
    const auto press = [&](float at, const engine::Sequence& sequence) {
        sequence
            .Insert(at, tween::Scale(*Hand, Vec2(m * 0.8f * scale, 0.8f * scale), 0.3f)
                            .SetLoops(2, engine::LoopType::Yoyo)
                            .SetEase(Ease::InQuad))
            .Insert(at, tween::LocalMove(*Hand, {-m * 0.2f, -static_cast<float>(offset)}, 0.3f)
                            .SetLoops(2, engine::LoopType::Yoyo)
                            .SetEase(Ease::InQuad))
            .Insert(at,
                    tween::Rotate(*Hand, 10, 0.3f).SetLoops(2, engine::LoopType::Yoyo).SetEase(Ease::InQuad));
    };
    const engine::Sequence sequence(*this);
    sequence.AppendInterval(0.5f);
    press(0.5f, sequence);
    press(1.1f, sequence);
    // This tween changes nothing; it stretches the sequence from 1.7 to 2.2 seconds, so the hand
    // rests before the loop repeats.
    sequence.Insert(1.7f, tween::Custom(*this, 0.5f, [] { return [](float) {}; }));
    sequence.SetId(_uniqueId).SetLoops(-1);
}

void HandPresenter::ShowHand(Vec2 from, Vec2 to, int rotationFrom, int rotationTo, int offsetFrom,
                             int /*offsetTo*/, Vec2 pointerOffset1, Vec2 pointerOffset2, float scale,
                             bool cameraScale, bool mirror) {
    HandContainer->SetActive(true);
    TutorPointLine->GetNode().SetActive(true);
    // Scales the pointer offsets with the camera's view: an orthographic size of 300 doubles them,
    // and 150 leaves them unchanged.
    if (cameraScale && _camera) {
        const float factor = _camera->OrthographicSize / 150;
        pointerOffset1 *= factor;
        pointerOffset2 *= factor;
    }
    tween::Kill(_uniqueId);
    const Vec2 handScale(mirror ? -scale : scale, scale);
    Hand->Scale = handScale;
    const Vec2 lp(0, offsetFrom);
    Hand->SetLocalPosition(lp);
    Hand->Rotation = 0;
    HandContainer->Rotation = static_cast<float>(rotationFrom);
    HandContainer->SetWorldPosition(from + pointerOffset1);
    HandRenderer->Color = engine::Color().WithAlpha(0);
    engine::SpriteRenderer& trail = *TutorPointLine->SpriteRenderer;
    TutorPointLine->GetNode().SetWorldPosition(from + pointerOffset1);
    trail.Color = engine::Color().WithAlpha(0);

    engine::Node& hand = *Hand;
    engine::Node& container = *HandContainer;
    const Vec2 start = from + pointerOffset1;
    const Vec2 end = to + pointerOffset2;
    const engine::Sequence sequence(*this);
    // The hand slides in until 0.4, the container drags to the end point until 1.0, and then the
    // hand and trail fade away. The callback at 0 puts the container back at the start, because
    // the previous pass of the loop left it at the end.
    sequence.Insert(0, tween::Tint(*HandRenderer, engine::Color(), 0.3f).SetEase(Ease::InQuad))
        .Insert(0,
                tween::Custom(hand, 0.4f,
                              [&hand, lp, handScale] {
                                  return [&hand, lp, handScale](float t) {
                                      // At t = 0 the hand is 100 to the right of its resting place
                                      // and 25 below it; at t = 1 the shift, the tilt and the
                                      // extra 0.2 of scale are all gone.
                                      hand.SetLocalPosition(Vec2(lp.x + 100, lp.y - 25) * (1 - t) + lp * t);
                                      hand.Rotation = -10 * (1 - t);
                                      hand.Scale = (handScale + 0.2f) * (1 - t) + handScale * t;
                                  };
                              })
                    .SetEase(Ease::InQuad))
        .InsertCallback(0, [&container, start] { container.SetWorldPosition(start); })
        .Insert(0.4f, tween::WorldMove(container, end, 0.6f))
        .Insert(0.4f, tween::Tint(trail, engine::Color().WithAlpha(0.3f), 0.1f))
        .Insert(0.4f, tween::Rotate(container, static_cast<float>(rotationTo + 10), 0.6f))
        .InsertCallback(0.4f,
                        [line = engine::Ref<PointLine>(TutorPointLine), end] {
                            if (line) {
                                // Move starts a sequence of its own without _uniqueId, so killing
                                // the loop does not stop a stretch already under way.
                                line->Move(end, 0.6f);
                            }
                        })
        .Insert(1.0f, tween::Tint(trail, engine::Color().WithAlpha(0), 0.3f))
        .Insert(1.0f, tween::Scale(hand, handScale + 0.15f, 0.3f).SetEase(Ease::InQuad))
        .Insert(1.0f, tween::LocalMove(hand, {lp.x - 75, lp.y - 15}, 0.3f).SetEase(Ease::InQuad))
        .Insert(1.0f, tween::Rotate(hand, -5, 0.3f).SetEase(Ease::InQuad))
        .Insert(1.1f, tween::Tint(*HandRenderer, engine::Color().WithAlpha(0), 0.15f).SetDelay(0.1f));
    sequence.SetId(_uniqueId).SetLoops(-1);
}

void HandPresenter::LateUpdate() {
    // While _followTo is set, its position replaces the one that ShowHand gave the container.
    if (_followTo) {
        HandContainer->SetWorldPosition(_followTo->WorldPosition() + _offset);
    }
}

engine::Task<> HandPresenter::HideHand() {
    // The loop also tints the hand and the trail, so it must stop before they are faded out.
    tween::Kill(_uniqueId);
    const engine::Sequence sequence(*this);
    sequence.Insert(0, tween::Fade(*HandRenderer, 0, 0.3f));
    if (TutorPointLine) {
        sequence.Insert(0, tween::Fade(*TutorPointLine->SpriteRenderer, 0, 0.3f));
    }
    // Matches the fade's length, so the caller resumes once the hand is invisible; its nodes
    // remain active.
    co_await engine::Delay(0.3f);
}

}  // namespace moraine
