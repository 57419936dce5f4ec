#pragma once

#include "engine/animation/tween.hpp"

namespace engine {

class CanvasGroup;
class Image;
class Renderer;
class Slider;

namespace tween {

Tween Fade(CanvasGroup& group, float alpha, float duration);
// Images, texts, sprites and every other renderer.
Tween Fade(Renderer& renderer, float alpha, float duration);
Tween Tint(Renderer& renderer, Color color, float duration);
Tween Fill(Image& image, float amount, float duration);
Tween SliderValue(Slider& slider, float value, float duration);

}  // namespace tween

}  // namespace engine
