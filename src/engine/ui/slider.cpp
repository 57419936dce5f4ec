/*
 * Clamps the value and shows it through the fill's horizontal anchors.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Slider, Fill, MinValue, MaxValue, _value);

void Slider::SetValue(float value) {
    _value = std::isnan(value) ? MinValue : std::max(MinValue, std::min(value, MaxValue));
    if (Fill) {
        Fill->AnchorMin.x = 0;
        // A value of 5 in 0 to 20 gives 0.25; an empty range gives 0 instead of dividing by zero.
        Fill->AnchorMax.x = MaxValue > MinValue ? (_value - MinValue) / (MaxValue - MinValue) : 0;
    }
}

}  // namespace engine
