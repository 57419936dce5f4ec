#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Text;
}  // namespace engine

namespace moraine {

// Follows the text on its node with none to three dots, over and over.
class DotsAnimations : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

protected:
    void OnFirstFrame() override;

private:
    void Update() override;

    engine::Ref<engine::Text> _text;
    std::string _baseText;
    int _currentDotsCount = 0;
    double _currentUpdateTime = 0;
};

}  // namespace moraine
