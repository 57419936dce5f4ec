/*
 * Builds the standard window animations from the constants in `ViewSettingsTemp`. The node gets
 * its starting scale once, on creation; the show then fades the canvas group and scales the node
 * up, and the hide runs a fade and a scale of its own. The caller gets each sequence unplayed by
 * this code, to append to a larger one.
 */
#include "presentation/views/base_window_view.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "presentation/views/view_settings.hpp"

namespace moraine {

using engine::Ease;
using engine::tween::Scale;
using S = ViewSettingsTemp;

ENGINE_REGISTER(BaseWindowView);

void BaseWindowView::OnCreate() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    GetNode().Scale = engine::Vec2(S::WIN_SHOW_SCALE_FROM);
}

// Three tweens scale the same node, and their delays, not the order of the calls, decide which
// comes first. The one that ends at `WIN_SHOW_SCALE_TO` starts at `WIN_SHOW_SCALE_MAX_DELAY`.
engine::Sequence BaseWindowView::GetShowSequence() {
    engine::Node& node = GetNode();
    return engine::Sequence(*this)
        .Insert(S::WIN_SHOW_FADE_DELAY,
                Fade(S::WIN_SHOW_FADE_TO, S::WIN_SHOW_FADE_TIME).SetEase(S::WIN_SHOW_FADE_EASE))
        .Insert(S::WIN_SHOW_SCALE_DELAY,
                Scale(node, S::WIN_SHOW_SCALE_MAX, S::WIN_SHOW_SCALE_MAX_TIME).SetEase(Ease::OutBack))
        .Insert(S::WIN_SHOW_SCALE_MID_DELAY,
                Scale(node, S::WIN_SHOW_SCALE_MID, S::WIN_SHOW_SCALE_MID_TIME).SetEase(Ease::OutQuad))
        .Insert(S::WIN_SHOW_SCALE_MAX_DELAY, Scale(node, S::WIN_SHOW_SCALE_TO, S::WIN_SHOW_SCALE_TIME));
}

engine::Sequence BaseWindowView::GetHideSequence() {
    return engine::Sequence(*this)
        .Insert(S::WIN_HIDE_FADE_DELAY,
                Fade(S::WIN_HIDE_FADE_TO, S::WIN_HIDE_FADE_TIME).SetEase(S::WIN_HIDE_FADE_EASE))
        .Insert(
            S::WIN_HIDE_SCALE_DELAY,
            Scale(GetNode(), S::WIN_HIDE_SCALE_TO, S::WIN_HIDE_SCALE_TIME).SetEase(S::WIN_HIDE_SCALE_EASE));
}

engine::Tween BaseWindowView::Fade(float alpha, float duration) const {
    return engine::tween::To(*_canvasGroup, _canvasGroup->Alpha, alpha, duration);
}

}  // namespace moraine
