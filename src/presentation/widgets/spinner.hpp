#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Image;
}  // namespace engine

namespace moraine {

// Turns an image without end.
class Spinner : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _spinnerImage;
    float _duration = 0.5f;  // of one turn
    bool _oppositeDirection = false;
};

}  // namespace moraine
