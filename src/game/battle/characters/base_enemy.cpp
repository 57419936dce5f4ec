/*
 * Sets up an enemy for a fight, picks its animation from its state, and parks it afterwards.
 * `Init` gives it a record of its own, which `Reset` also writes to, so `Init` has to come first.
 * The skeleton's time scale sets the enemy's animation speed: `Init` takes it from the caller and
 * `Reset` brings it to 0.
 */
#include "game/battle/characters/base_enemy.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "game/battle/characters/character_animation_controller.hpp"

namespace moraine {

ENGINE_REGISTER(BaseEnemy);
ENGINE_REGISTER(WarriorEnemy);

void BaseEnemy::Init(const moraine::EnemyData& enemyData, float timeMultiplier,
                     MoraineLevelData& moraineLevelData, IBattleHost& host) {
    _characterData = std::make_unique<moraine::EnemyData>(enemyData);
    _characterData->SetActive(true);
    UpdateData();
    // Health is filled after `UpdateData`, from the maximum that the record holds by then.
    _characterData->SetCurrentHealth(_characterData->CurrentMaxHealth());
    BaseCharacter::Init(moraineLevelData, host);
    SetTimeMultiplier(timeMultiplier);
    AnimationController().IdleAnimation();
}

// Unlike the hero, an enemy does not ignore its present state, so a repeated `Move` asks for the
// walk again.
void BaseEnemy::ChangeState(CharacterState characterState) {
    if (characterState == CharacterState::None) {
        return;
    }
    engine::Log::Info(fmt::format("Change Enemy state: {}", characterState));
    _state = characterState;
    switch (characterState) {
        case CharacterState::Move:
            return AnimationController().WalkAnimation();
        case CharacterState::Wait:
        case CharacterState::Attack:
        case CharacterState::WaitTurn:
        case CharacterState::TurnEnd:
            return;
        // `UseAbilities`, `StartBattle`, `TurnStart` and `WaitNextWave` end here.
        default:
            throw std::out_of_range(fmt::format("An enemy has no state {}", characterState));
    }
}

void BaseEnemy::SetTimeMultiplier(float value) {
    SkeletonAnimation().TimeScale = value;
}

void BaseEnemy::Reset() {
    SetTimeMultiplier(0);
    // While this is set, the animation controller refuses idle, walk and the one-shot animations.
    _characterData->IsDying = false;
    GetNode().Scale = engine::Vec2(1);
    GetNode().SetLocalPosition({10000, 0});
}

}  // namespace moraine
