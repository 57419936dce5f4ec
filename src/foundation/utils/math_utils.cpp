/*
 * Rounds to a whole number while keeping the result away from 0.
 */
#include "foundation/utils/math_utils.hpp"

#include <algorithm>
#include <cmath>

namespace moraine {

float MathfExtensions::RoundMinOne(float value) {
    const float rounded = std::nearbyint(value);
    // 0.3 gives 1, -0.3 gives -1, 2.5 gives 2, and 0 itself gives 1.
    return value < 0 ? std::min(rounded, -1.f) : std::max(rounded, 1.f);
}

}  // namespace moraine
