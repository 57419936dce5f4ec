/*
 * Builds tweens for common UI properties. Most hand `To` a reference to the field itself, which it
 * then animates from there to the target.
 */
#include "engine/ui/tweens.hpp"

#include <cmath>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"

namespace engine::tween {

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    return To(group, group.Alpha, alpha, duration);
}

Tween Fade(Renderer& renderer, float alpha, float duration) {
    return To(renderer, renderer.Color.A, alpha, duration);
}

Tween Tint(Renderer& renderer, Color color, float duration) {
    return To(renderer, renderer.Color, color, duration);
}

Tween Fill(Image& image, float amount, float duration) {
    return To(image, image.FillAmount, amount, duration);
}

Tween SliderValue(Slider& slider, float value, float duration) {
    // The bar follows only through `SetValue`, so the field cannot be animated directly. The start
    // value is read when the outer lambda is called, and targets outside the range are clamped.
    return Custom(slider, duration, [&slider, value] {
        return [&slider, value, from = slider.Value()](float progress) {
            slider.SetValue(std::lerp(from, value, progress));
        };
    });
}

}  // namespace engine::tween
