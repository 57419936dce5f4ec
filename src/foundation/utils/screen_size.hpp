/*
 * Reads the current screen anew on each call and compares its width over height with fixed limits,
 * so results follow a resize.
 */
#pragma once

#include "engine/render/screen.hpp"

namespace moraine {

// The game view's size in pixels, and its width over its height.
namespace ScreenSize {

inline constexpr float TabletRatio = 1.3333334f;
inline constexpr float WideRatio = 1.7777778f;
inline constexpr float UltraWideRatio = 2.3333333f;
inline constexpr float DefaultRatio = 0.5625f;

inline float Width() {
    return engine::Screen::Current().Size().x;
}
inline float Height() {
    return engine::Screen::Current().Size().y;
}
inline float Ratio() {
    return Width() / Height();
}
inline float SafeAreaWidth() {
    return engine::Screen::Current().SafeArea().Size.x;
}
inline float SafeAreaHeight() {
    return engine::Screen::Current().SafeArea().Size.y;
}
inline float SafeAreaRatio() {
    return SafeAreaWidth() / SafeAreaHeight();
}

inline bool UseTabletConstraint() {
    return Ratio() <= 1.6666666f;
}
inline bool TabletOrLess() {
    return Ratio() <= TabletRatio;
}
// Just under 4:3, so 1024 by 768 counts for TabletOrLess but not here.
inline bool SmallerThanTablet() {
    return Ratio() < 1.32f;
}
inline bool SmallerThanFhd() {
    return Ratio() < 1.76f;
}

}  // namespace ScreenSize

}  // namespace moraine
