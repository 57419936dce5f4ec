/*
 * Passes values to a slider, either directly or as a tween.
 */
#include "screens/kit/base_progress_bar.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/tweens.hpp"

namespace moraine {

ENGINE_REGISTER(BaseProgressBar, _slider);

void BaseProgressBar::SetValue(float value) {
    _slider->SetValue(value);
}

// The sequence is returned so that the caller can add to it or follow its end.
engine::Sequence BaseProgressBar::SetValueAnimation(float value, float time) {
    return engine::Sequence(*this).Append(engine::tween::SliderValue(*_slider, value, time));
}

}  // namespace moraine
