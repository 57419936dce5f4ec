#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace moraine {

// The health bar under a character.
class EnemyHealthBar : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(bool isEnemy);
    // A living character never shows less than a tenth. The armor is not shown.
    void ChangeValue(float hp, float armor, float value);
    void Reset();

private:
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _sliderImage;
    engine::Ref<engine::Text> _hpText;
    engine::Color _playerColor;
    engine::Color _enemyColor;
};

}  // namespace moraine
