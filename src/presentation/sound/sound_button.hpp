#pragma once

#include "engine/scene/component.hpp"

namespace moraine {

class SoundManager;

// Gives the plain button on its node the click sound.
class SoundButton : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(SoundManager& soundManager);

protected:
    void OnCreate() override;

private:
    SoundManager* _soundManager = nullptr;
};

}  // namespace moraine
