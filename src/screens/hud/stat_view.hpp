#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

// One row of the stats popup: a change, and an arrow for its direction.
class StatView : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(std::string text, bool isUp);

private:
    engine::Ref<engine::Text> _statText;
    engine::Ref<engine::Node> _arrowUp;
    engine::Ref<engine::Node> _arrowDown;
};

}  // namespace moraine
