#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace moraine {

struct ParallaxLayer {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // tiled
    float parallaxFactor = 0;
    float startHalfXSize = 0;
};
BOOST_DESCRIBE_STRUCT(ParallaxLayer, (), (spriteRenderer, parallaxFactor))

// A location's backdrop. Its layers scroll by growing to the left while their right edges stay.
class BackgroundParallax : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    // `value` is the whole distance run so far.
    void Move(float value);

protected:
    void OnCreate() override;

private:
    std::vector<ParallaxLayer> layers;
    float _previousValueX = 0;
};

}  // namespace moraine
