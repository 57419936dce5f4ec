/*
 * Draws a character's health as a number and a slider, coloured by side.
 */
#include "game/battle/overlays/enemy_health_bar.hpp"

#include <algorithm>

#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace moraine {

ENGINE_REGISTER(EnemyHealthBar, _slider, _sliderImage, _hpText, _playerColor, _enemyColor);

namespace {
constexpr float LeastFill = 0.1f;
}

void EnemyHealthBar::Init(bool isEnemy) {
    _sliderImage->Color = isEnemy ? _enemyColor : _playerColor;
}

void EnemyHealthBar::ChangeValue(float hp, float /*armor*/, float value) {
    _hpText->Value = engine::FloatText(std::max(hp, 0.0f));
    // A share of 0.03 is drawn as 0.1, so the bar looks empty only at zero or below.
    _slider->SetValue(value <= 0 ? 0 : std::max(value, LeastFill));
}

void EnemyHealthBar::Reset() {
    // Moved far away as well as switched off, so that a bar switched on again is not seen at its
    // old place before it is given a new one.
    GetNode().SetWorldPosition({10000, 0});
    GetNode().SetActive(false);
}

}  // namespace moraine
