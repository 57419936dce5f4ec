#pragma once

#include "engine/scene/component.hpp"

namespace moraine {

// Rocks its node gently about its place, each node out of step with its neighbours.
class AmbientSway : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

protected:
    void OnCreate() override;

private:
    void Update() override;

    engine::Vec2 _distance{0};
    float _degrees = 0;
    float _period = 4;

    engine::Vec2 _home{0};
    float _phase = 0;  // in turns
};

// Carries a tiled picture to the left without end, by stepping back a whole tile at a time.
class AmbientDrift : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

private:
    void Update() override;

    float _speed = 0;
    float _tileWidth = 1;
};

}  // namespace moraine
