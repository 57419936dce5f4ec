#pragma once

#include <memory>

#include "game/battle/characters/animation_key.hpp"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace moraine {

class BaseCharacter;
class IVibrationController;
class SoundManager;

// Plays a character's animations. Those that end return to idle, and nothing interrupts a death.
class CharacterAnimationController {
public:
    CharacterAnimationController(BaseCharacter& character, const CharacterAnimationDictionary& animations,
                                 engine::SkeletonAnimation& skeleton,
                                 IVibrationController& vibrationController, SoundManager& soundManager);

    void IdleAnimation();
    // Does nothing for a skeleton that cannot walk.
    void WalkAnimation();
    void AttackAnimation();
    void ActionAnimation();
    void TakeDamageAnimation();
    // Marks the record as dying.
    void DieAnimation();

private:
    void Play(AnimationKey key, bool loop);
    void PlayOnce(AnimationKey key);

    BaseCharacter& _character;
    const CharacterAnimationDictionary& _animations;
    engine::SkeletonAnimation& _skeleton;
    IVibrationController& _vibrationController;
    SoundManager& _soundManager;
};

}  // namespace moraine
