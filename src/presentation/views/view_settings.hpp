/*
 * Gathers compile-time constants for the show and hide animations and runs nothing itself. Delays
 * and times come in pairs with an ease, and the window groups also carry the scale and alpha
 * values to move between. The window scale steps form a chain, so changing one time means changing
 * the delays after it.
 */
#pragma once

#include "engine/animation/ease.hpp"

namespace moraine {

// The times, in seconds, and the curves of the standard animations.
struct ViewSettingsDefaults {
    using Ease = engine::Ease;

    static constexpr float PANEL_SHOW_DELAY = 0;
    static constexpr float PANEL_SHOW_TIME = 0.1968893f;
    static constexpr Ease PANEL_SHOW_EASE = Ease::OutExpo;

    static constexpr float PANEL_HIDE_DELAY = 0;
    static constexpr float PANEL_HIDE_TIME = 0.1f;
    static constexpr Ease PANEL_HIDE_EASE = Ease::Linear;

    static constexpr float BACK_SHOW_DELAY = 0;
    static constexpr float BACK_SHOW_TIME = 0.1f;
    static constexpr Ease BACK_SHOW_EASE = Ease::InSine;

    static constexpr float BACK_HIDE_DELAY = 0;
    static constexpr float BACK_HIDE_TIME = 0.1f;
    static constexpr Ease BACK_HIDE_EASE = Ease::Linear;

    static constexpr float WIN_SHOW_SCALE_FROM = 0.95f;
    static constexpr float WIN_SHOW_SCALE_DELAY = 0;
    static constexpr float WIN_SHOW_SCALE_MAX = 1.02f;
    static constexpr float WIN_SHOW_SCALE_MAX_TIME = 0.2f;
    // Equal to WIN_SHOW_SCALE_MAX_TIME, so this step begins just as the rise to 1.02 ends.
    static constexpr float WIN_SHOW_SCALE_MID_DELAY = 0.2f;
    static constexpr float WIN_SHOW_SCALE_MID = 0.995f;
    static constexpr float WIN_SHOW_SCALE_MID_TIME = 0.15f;
    // The sum of the two steps before it, 0.2 + 0.15 = 0.35. A last step of 0.1 to scale 1 then
    // ends at 0.45 seconds.
    static constexpr float WIN_SHOW_SCALE_MAX_DELAY = 0.35f;
    static constexpr float WIN_SHOW_SCALE_TO = 1;
    static constexpr float WIN_SHOW_SCALE_TIME = 0.1f;
    static constexpr Ease WIN_SHOW_SCALE_EASE = Ease::OutQuart;

    static constexpr float WIN_SHOW_FADE_DELAY = 0;
    static constexpr float WIN_SHOW_FADE_FROM = 0.5f;
    static constexpr float WIN_SHOW_FADE_TO = 1;
    static constexpr float WIN_SHOW_FADE_TIME = 0.1f;
    static constexpr Ease WIN_SHOW_FADE_EASE = Ease::Linear;

    static constexpr float WIN_HIDE_SCALE_DELAY = 0;
    static constexpr float WIN_HIDE_SCALE_TO = 0.89f;
    static constexpr float WIN_HIDE_SCALE_TIME = 0.066f;
    static constexpr Ease WIN_HIDE_SCALE_EASE = Ease::Linear;

    static constexpr float WIN_HIDE_FADE_DELAY = 0;
    static constexpr float WIN_HIDE_FADE_TO = 0;
    // Shorter than the 0.066 of the scale, so with both delays at 0 the window is transparent
    // before it stops shrinking.
    static constexpr float WIN_HIDE_FADE_TIME = 0.025f;
    static constexpr Ease WIN_HIDE_FADE_EASE = Ease::InCirc;
};

using ViewSettingsTemp = ViewSettingsDefaults;

}  // namespace moraine
