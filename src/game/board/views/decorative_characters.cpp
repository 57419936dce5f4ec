/*
 * Plays a scenery figure's entrance: a wait, one animation, then a sound and a looping idle.
 */
#include "game/board/views/decorative_characters.hpp"

#include "engine/animation/skeleton_animation.hpp"
#include "engine/scene/register.hpp"
#include "game/board/views/play_once.hpp"

namespace moraine {

ENGINE_REGISTER(DecorativeCharacter, _animation);
ENGINE_REGISTER(ChertEbanii);
ENGINE_REGISTER(Stranger);
ENGINE_REGISTER(CoreReward);

engine::Task<> DecorativeCharacter::Appear(float delay, std::string animation, AudioClipType sound) {
    co_await engine::Delay(delay);
    // Passing the present TimeScale keeps the figure's own speed. A replaced animation brings
    // neither sound nor idle.
    if (co_await PlayOnce(*_animation, animation, _animation->TimeScale)) {
        _soundManager->Play(sound);
        _animation->SetAnimation("idle", true);
    }
}

}  // namespace moraine
