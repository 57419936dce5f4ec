#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"
#include "presentation/sound/sound_manager.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace moraine {

// A figure of the scenery. It holds no game state.
class DecorativeCharacter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(SoundManager& soundManager) { _soundManager = &soundManager; }

protected:
    // After `delay` it plays the animation, sounds at its end, and idles.
    engine::Task<> Appear(float delay, std::string animation, AudioClipType sound);

private:
    engine::Ref<engine::SkeletonAnimation> _animation;
    SoundManager* _soundManager = nullptr;
};

class ChertEbanii : public DecorativeCharacter {
    ENGINE_COMPONENT(DecorativeCharacter);

protected:
    void OnCreate() override { Appear(0.6f, "attack", AudioClipType::impact); }
};

class Stranger : public DecorativeCharacter {
    ENGINE_COMPONENT(DecorativeCharacter);

protected:
    void OnCreate() override { Appear(0.3f, "action", AudioClipType::button); }
};

class CoreReward : public DecorativeCharacter {
    ENGINE_COMPONENT(DecorativeCharacter);
};

}  // namespace moraine
