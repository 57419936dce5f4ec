/*
 * Drives an arrow that bobs at one target or travels round several. ShowArrow stores the configs,
 * puts the root node at the first target and starts a fade-in plus a looping sequence built from
 * AppendBob and AppendJump. The root node carries the target's position and rotation, while the
 * child Arrow carries the bob along the root's local Y axis, so the two motions never write the
 * same value. HideArrow kills both tweens, fades out and parks the arrow, with _hideInProcess
 * telling it whether a new ShowArrow has taken over meanwhile.
 */
#include "tutorial/views/arrow_presenter.hpp"

#include <optional>

#include "engine/core/random.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

using engine::Ease;
using engine::Vec2;
namespace tween = engine::tween;

ENGINE_REGISTER(ArrowPresenter, Arrow, _sprites);

namespace {

constexpr float Travel = 150;
constexpr float JumpHeight = 20;
constexpr float HideTime = 0.15f;

// A distance of the table, in floating point before any sum or sign change, which any whole number survives.
float Distance(int units) {
    return static_cast<float>(units);
}

Vec2 TargetOf(const PointerConfig& config) {
    return config.GetTargetPosition() + config.pointerOffset.Value();
}

}  // namespace

engine::Rect ArrowPresenter::Bounds() const {
    std::optional<engine::Rect> bounds;
    for (const auto& sprite : _sprites) {
        const engine::Rect drawn = sprite->GetNode().WorldTransform().Bounds(sprite->LocalBounds());
        if (!bounds) {
            bounds = drawn;
        } else {
            // A Rect is built from its minimum and its size, so the union subtracts the new
            // minimum: spans 0 to 10 and 5 to 20 give minimum 0 and size 20.
            const Vec2 min = glm::min(bounds->Min, drawn.Min);
            bounds = engine::Rect{min, glm::max(bounds->Max(), drawn.Max()) - min};
        }
    }
    return bounds.value_or(engine::Rect{GetNode().WorldPosition(), Vec2(0)});
}

void ArrowPresenter::Conceal() {
    for (const auto& sprite : _sprites) {
        // ShowArrow resets only the alpha and never enables a sprite again, so a concealed arrow
        // stays unseen even when it is shown anew.
        sprite->SetEnabled(false);
    }
}

void ArrowPresenter::ShowArrow(std::vector<PointerConfig> config, const std::string& animId, float scale) {
    _config = std::move(config);
    const PointerConfig& first = _config.at(0);
    // The old tweens must end before the nodes they animate are reset. Clearing the flag also
    // makes a HideArrow that is still waiting skip its final placement.
    _arrowAnimation.Kill();
    _fade.Kill();
    _hideInProcess = false;
    _animId = animId + engine::NewGuid();
    GetNode().SetActive(true);

    // The far end of the bob: offset 10 and additional distance 5 give 10 + 5 + 150 = 165 below
    // the target in local Y.
    const float farOffset = Distance(first.offset) + Distance(first.additionalMovementDistance) + Travel;
    Arrow->Scale = Vec2(scale);
    Arrow->SetLocalPosition({0, -farOffset});
    GetNode().Rotation = first.rotation;
    GetNode().SetWorldPosition(TargetOf(first));

    const engine::Sequence fadeIn(*this);
    for (const auto& sprite : _sprites) {
        sprite->Color.A = 0;
        fadeIn.Insert(0, tween::Fade(*sprite, 1, 0.3f));
    }
    _fade = fadeIn;

    _arrowAnimation = engine::Sequence(*this);
    if (_config.size() == 1) {
        AppendBob(first, scale, 0.1f * first.additionalScaleFactor, farOffset);
    } else {
        // The modulo closes the circle: with three configs the jumps go to 1, 2 and then 0, so
        // each loop ends at the target where it began.
        for (std::size_t index = 1; index <= _config.size(); ++index) {
            const PointerConfig& next = _config.at(index % _config.size());
            AppendBob(next, scale, 0.1f, Distance(next.offset) + Travel);
            AppendJump(next);
        }
    }
    _arrowAnimation.SetId(_animId).SetLoops(-1);
}

void ArrowPresenter::AppendBob(const PointerConfig& config, float scale, float squash, float farOffset) {
    _arrowAnimation
        .Append(tween::LocalMove(*Arrow, Vec2(0, -Distance(config.offset)), 0.5f).SetEase(Ease::InSine))
        .Append(tween::Scale(*Arrow, {scale + squash, scale - squash}, 0.25f)
                    .SetLoops(2, engine::LoopType::Yoyo)
                    .SetEase(Ease::OutSine))
        .Append(tween::LocalMove(*Arrow, {0, -farOffset}, 0.5f).SetEase(Ease::OutSine));
}

void ArrowPresenter::AppendJump(const PointerConfig& config) {
    engine::Node& node = GetNode();
    // The target is fixed when the sequence is built, but the start is read when this lambda is
    // called.
    const auto begin = [&node, to = TargetOf(config)] {
        return [&node, to, from = node.WorldPosition()](float progress) {
            // A parabola that is zero at both ends: progress 0.25 gives 15, and 0.5 gives the full
            // 20.
            const float height = 4 * JumpHeight * progress * (1 - progress);
            node.SetWorldPosition(from + (to - from) * progress + Vec2(0, height));
        };
    };
    _arrowAnimation.Append(tween::Custom(node, 0.5f, begin))
        .Join(tween::RotateShortest(node, config.rotation, 0.5f));
}

void ArrowPresenter::Update() {
    // With several targets the sequence itself moves the root, so only a lone one is followed
    // here.
    if (!_hideInProcess && _config.size() == 1 && _config.front().targetGO) {
        GetNode().SetWorldPosition(TargetOf(_config.front()));
    }
}

engine::Task<> ArrowPresenter::HideArrow() {
    _hideInProcess = true;
    _arrowAnimation.Kill();
    _fade.Kill();
    _fade = HideCoroutine(HideTime);
    co_await engine::Delay(HideTime);
    // False when ShowArrow ran during the wait; moving the arrow now would disturb the new
    // animation.
    if (_hideInProcess && !_config.empty()) {
        GetNode().SetWorldPosition(TargetOf(_config.front()));
        Arrow->SetLocalPosition({0, 0});
    }
}

engine::Tween ArrowPresenter::HideCoroutine(float time) {
    const engine::Sequence fadeOut(*this);
    for (const auto& sprite : _sprites) {
        fadeOut.Insert(0, tween::Fade(*sprite, 0, time).SetEase(Ease::Linear));
    }
    return fadeOut;
}

}  // namespace moraine
