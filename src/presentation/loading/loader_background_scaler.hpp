#pragma once

#include "engine/scene/component.hpp"

namespace moraine {

// Enlarges a background that was drawn for a 9:16 screen until it covers this one.
class LoaderBackgroundScaler : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static float ScaleFor(engine::Vec2 screenSize);
    void Scaling();

protected:
    void OnFirstFrame() override { Scaling(); }

private:
    engine::Ref<engine::Node> _rectTransform;
};

}  // namespace moraine
