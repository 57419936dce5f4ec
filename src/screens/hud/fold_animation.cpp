/*
 * Plays a popup's whole appearance as one coroutine, from the first delay to switching it off, so
 * awaiting it means waiting until the popup is gone.
 */
#include "screens/hud/fold_animation.hpp"

#include "engine/animation/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {
namespace {

constexpr float FoldTime = 0.3f;

}  // namespace

engine::Task<> UnfoldAndFold(engine::Node& popup, float delay, float holdTime) {
    using engine::Ease;
    auto& group = popup.RequireComponent<engine::CanvasGroup>();
    popup.SetActive(true);
    // Restores what the last run faded out; the zero height keeps the popup unseen during the
    // delay.
    group.Alpha = 1;
    popup.Scale = {1, 0};
    if (delay > 0) {
        co_await engine::Delay(delay);
    }
    co_await engine::tween::Scale(popup, 1.f, FoldTime).SetEase(Ease::OutCirc).Completion();
    co_await engine::Delay(holdTime);
    // Not awaited: it runs beside the folding, which takes equally long.
    engine::tween::Fade(group, 0, FoldTime).SetEase(Ease::Linear);
    co_await engine::tween::Scale(popup, engine::Vec2(1, 0), FoldTime).SetEase(Ease::InCirc).Completion();
    popup.SetActive(false);
}

}  // namespace moraine
