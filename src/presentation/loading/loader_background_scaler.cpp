/*
 * Scales a node by how far the screen's shape departs from 9:16.
 */
#include "presentation/loading/loader_background_scaler.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(LoaderBackgroundScaler, _rectTransform);

float LoaderBackgroundScaler::ScaleFor(engine::Vec2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        return 1;
    }
    // A 3:4 screen gives 0.75 / 0.5625 = 1.33; a 1:2 screen gives 0.89, so its inverse 1.125 is
    // used.
    const float ratio = (screenSize.x / screenSize.y) / (9.0f / 16);
    return std::max(ratio, 1 / ratio);
}

void LoaderBackgroundScaler::Scaling() {
    _rectTransform->Scale = engine::Vec2(ScaleFor(engine::Screen::Current().Size()));
}

}  // namespace moraine
