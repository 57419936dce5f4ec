#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Shows a value as a bar: `Fill` spans that share of its parent's width. The player cannot move it.
class Slider : public Component {
    ENGINE_COMPONENT(Component);

public:
    float Value() const { return _value; }
    // Clamped to the range.
    void SetValue(float value);

    Ref<Node> Fill;
    float MinValue = 0;
    float MaxValue = 1;

protected:
    void OnEnable() override { SetValue(_value); }

private:
    float _value = 0;
};

}  // namespace engine
