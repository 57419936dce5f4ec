#pragma once

#include "engine/animation/tween.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace moraine {

// The padlock over a chest or a tab.
class LockComponent : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void SetState(bool open);
    // Rattles and vanishes.
    engine::Sequence OpenAnimation();

private:
    engine::Ref<engine::Node> _rect;
    engine::Ref<engine::Image> _lock;
    engine::Sequence _sequence;
};

}  // namespace moraine
