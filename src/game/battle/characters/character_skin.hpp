#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace moraine {

// Dresses and arms the hero.
class CharacterSkin : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::SkeletonAnimation> _animation;
};

}  // namespace moraine
