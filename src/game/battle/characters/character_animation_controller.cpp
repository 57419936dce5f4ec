/*
 * Chooses what a character's skeleton plays, with the record's `IsDying` flag as the gate. Looping
 * animations go through `Play`, and one-shot ones through `PlayOnce`, which goes back to idle when
 * they complete. `DieAnimation` raises the flag and sets its animation directly. From then on both
 * helpers do nothing until the flag is cleared elsewhere, as `BaseEnemy::Reset` does.
 */
#include "game/battle/characters/character_animation_controller.hpp"

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "game/battle/characters/base_character.hpp"
#include "presentation/sound/sound_manager.hpp"

namespace moraine {

CharacterAnimationController::CharacterAnimationController(BaseCharacter& character,
                                                           const CharacterAnimationDictionary& animations,
                                                           engine::SkeletonAnimation& skeleton,
                                                           IVibrationController& vibrationController,
                                                           SoundManager& soundManager)
    : _character(character),
      _animations(animations),
      _skeleton(skeleton),
      _vibrationController(vibrationController),
      _soundManager(soundManager) {}

void CharacterAnimationController::IdleAnimation() {
    Play(AnimationKey::Idle, true);
}

void CharacterAnimationController::WalkAnimation() {
    // Without a walk to play, the skeleton keeps its present animation.
    if (_skeleton.FindDuration(_animations[AnimationKey::Walk])) {
        Play(AnimationKey::Walk, true);
    }
}

void CharacterAnimationController::AttackAnimation() {
    _vibrationController.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    _soundManager.Play(AudioClipType::shoot, {.MaxSameClip = 5});
    PlayOnce(AnimationKey::Attack);
}

void CharacterAnimationController::ActionAnimation() {
    PlayOnce(AnimationKey::Action);
}

void CharacterAnimationController::TakeDamageAnimation() {
    PlayOnce(AnimationKey::TakeDamage);
}

void CharacterAnimationController::DieAnimation() {
    // The exchange raises the flag and tells whether it was up already, so a second call does not
    // restart the death. `Play` cannot be used here, since the flag would stop it.
    if (!std::exchange(_character.CharacterData().IsDying, true)) {
        _skeleton.SetAnimation(_animations[AnimationKey::Die], false);
    }
}

void CharacterAnimationController::Play(AnimationKey key, bool loop) {
    if (!_character.CharacterData().IsDying) {
        _skeleton.SetAnimation(_animations[key], loop);
    }
}

void CharacterAnimationController::PlayOnce(AnimationKey key) {
    // `Play` makes the same check, but the subscription needs it too: when `Play` sets nothing,
    // the current entry belongs to some other animation.
    if (!_character.CharacterData().IsDying) {
        Play(key, false);
        _skeleton.Current()->Complete.Subscribe(_character, [this](engine::TrackEntry&) { IdleAnimation(); });
    }
}

}  // namespace moraine
