#pragma once

namespace moraine {

namespace MathfExtensions {

// Rounds halves to even, but never to 0: at least 1, or at most -1 for a negative value.
float RoundMinOne(float value);

}  // namespace MathfExtensions

namespace AnimCalcUtils {

constexpr float FramesToSec(int frames) {
    return static_cast<float>(frames) * 0.016666668f;
}

}  // namespace AnimCalcUtils

}  // namespace moraine
