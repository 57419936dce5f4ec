#include "foundation/config/mini_game_configs.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/utils/checked_numbers.hpp"

namespace moraine {
namespace {

constexpr double Frame = 1.0 / 60;
constexpr double Tolerance = 1e-5;  // of a wait, which ends on the first frame that reaches its end
constexpr float ReelSeconds = 1.35f;

}  // namespace

WheelOfFortuneConfig::Spin WheelOfFortuneConfig::SpinTo(int cells, int target) const {
    // Whole turns only, so that the light stops on the card that is given.
    const int steps = Checked::Add(Checked::Multiply(Checked::Truncate(NumOfCircles), cells), target);
    return {steps, Checked::Truncate(static_cast<float>(steps) * SlowStagePart)};
}

double WheelOfFortuneConfig::SpinSeconds(int cells, int target, double most) const {
    const auto [steps, slowSteps] = SpinTo(cells, target);
    // In single precision, as the wheel adds its delays up.
    float delay = TimeBetweenChange;
    double seconds = 0;
    for (int step = 1; step <= steps && !(seconds > most); ++step) {
        if (steps - step < slowSteps) {
            delay += SlowSpeed;
        }
        // Whole frames, one at least: a wait never ends in the frame in which it began.
        seconds += std::max(1.0, std::ceil((delay - Tolerance) / Frame)) * Frame;
    }
    return seconds;
}

float LuckyMerchantConfig::ReelSpinSeconds() const {
    return ReelSeconds / (SpinSpeedMultiplier > 0 ? SpinSpeedMultiplier : 1);
}

}  // namespace moraine
