#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

// The signboard that names an event or a mini-game.
class CoreBaseEvent : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Init(const std::string& text);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace moraine
