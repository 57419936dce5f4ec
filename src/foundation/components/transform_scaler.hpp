#pragma once

#include "engine/scene/component.hpp"

namespace moraine {

// Shrinks and lifts its node on screens whose shape differs from the design's.
class TransformScaler : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // The screen's width over its height, relative to the design's.
    float CalculateScaleFactor(engine::Vec2 currentResolution) const;

private:
    void OnCreate() override;
    void Update() override;
    void Adjust();

    float _scaleFactorThreshold = 0;
    float _scaleMult = 0;
    engine::Vec2 _originalResolution{1080, 2400};

    engine::Vec2 _initialPosition{0};
    float _baseScale = 1;
    engine::Vec2 _lastScreenResolution{0};
};

}  // namespace moraine
