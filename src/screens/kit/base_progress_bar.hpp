#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Slider;
}  // namespace engine

namespace moraine {

// A progress bar over a slider, set at once or moved there.
class BaseProgressBar : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void SetValue(float value);
    engine::Sequence SetValueAnimation(float value, float time);

private:
    engine::Ref<engine::Slider> _slider;
};

}  // namespace moraine
