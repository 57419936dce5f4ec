/*
 * Fits a node's scale to the screen's shape, at creation and whenever the screen size changes.
 * Each adjustment starts from the scale and position stored in `OnCreate`, so repeated ones do not
 * add up.
 */
#include "foundation/components/transform_scaler.hpp"

#include "engine/render/screen.hpp"
#include "engine/scene/register.hpp"

namespace moraine {
namespace {

// Of the base scale: the node must neither vanish nor flip.
constexpr float SmallestShare = 0.05f;

}  // namespace

ENGINE_REGISTER(TransformScaler, _scaleFactorThreshold, _scaleMult, _originalResolution);

float TransformScaler::CalculateScaleFactor(engine::Vec2 currentResolution) const {
    // The design's 1080 by 2400 is 0.45; a screen of 1080 by 1920 is 0.5625, which gives 1.25.
    return (currentResolution.x / currentResolution.y) / (_originalResolution.x / _originalResolution.y);
}

void TransformScaler::OnCreate() {
    _baseScale = GetNode().Scale.x;
    _initialPosition = GetNode().WorldPosition();
    Adjust();
}

void TransformScaler::Update() {
    if (engine::Screen::Current().Size() != _lastScreenResolution) {
        Adjust();
    }
}

void TransformScaler::Adjust() {
    _lastScreenResolution = engine::Screen::Current().Size();
    // A screen without a size would divide by zero; the next change of size tries again.
    if (!(_lastScreenResolution.x > 0 && _lastScreenResolution.y > 0)) {
        return;
    }

    const float factor = CalculateScaleFactor(_lastScreenResolution);
    if (factor > 1 && factor < _scaleFactorThreshold) {
        return;
    }

    // With a base of 1, a threshold of 1.2 and a multiplier of 0.5, a factor of 1.4 gives 0.9, and
    // a factor of 0.8 gives 0.8.
    const float wanted =
        factor <= 1 ? _baseScale * factor : _baseScale - (factor - _scaleFactorThreshold) * _scaleMult;
    const float scale = std::max(wanted, _baseScale * SmallestShare);
    GetNode().Scale = engine::Vec2(scale);
    GetNode().SetWorldPosition(_initialPosition + engine::Vec2(0, _baseScale - scale));
}

}  // namespace moraine
