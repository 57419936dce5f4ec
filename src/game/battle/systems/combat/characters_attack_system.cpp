/*
 * Carries out the blow of the character whose turn it is. An attack subscribes to the attacker's
 * AttackCompleted event, starts a wind-up on the shared timer, and then shoots a projectile or
 * queues a melee hit. DamageSystem resolves the hit and raises the event, which gives the attacker
 * its next state. When no blow can be made, this code raises the event itself with TurnEnd, so
 * that the turn still ends.
 */
#include "game/battle/systems/combat/characters_attack_system.hpp"

#include <utility>

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/core/log.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/damage_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/pools/pool_manager.hpp"
#include "presentation/sound/sound_manager.hpp"

namespace moraine {

namespace {

// Aims at the target's x but at the height of the attacker's own firing point, so a shot flies
// level. Resets the attacker's hit count too: with one target NeedAttack is 1 and Attacked 0, so
// for the hero the first resolved hit completes the attack.
std::shared_ptr<DamageData> CreateDamageData(BaseCharacter& attacker, BaseCharacter& target) {
    CharacterData& data = attacker.CharacterData();
    const auto attack = std::make_shared<DamageData>();
    attack->Author = attacker;
    attack->Type = data.ProjectileType;
    attack->IsCharacter = true;
    attack->AttackDamage = attacker.GetStatValue(StatName::Damage);
    attack->Targets.emplace_back(target);
    attack->TargetsPos.emplace_back(target.TargetObject().WorldPosition().x,
                                    attacker.RangeAttackTransform().WorldPosition().y);
    attack->SetDamageTarget();
    attack->Speed = TimeConfig::ShotSpeed;
    data.NeedAttack = static_cast<int>(attack->Targets.size());
    data.Attacked = 0;
    return attack;
}

}  // namespace

void CharactersAttackSystem::OnUpdate() {
    const Character attacker = _levelData.LevelState.TurnCharacter;
    if (IsAlive(attacker) && attacker->CurrentState() == CharacterState::Attack) {
        Dispatch(*attacker);
    }
    // Runs whoever has the turn, because during a wind-up a ranged attacker is in the Wait state
    // and is no longer dispatched.
    _timer.Update(_levelData.TimeConfig.GetTimeDelta());
}

void CharactersAttackSystem::Dispose() {
    _timer.Stop();
    Cancel();
}

// A ranged attacker fires from where it stands. A melee attacker passes through here on each frame
// of its run, and strikes once CharactersMoveSystem has set AttackState::Attack.
void CharactersAttackSystem::Dispatch(BaseCharacter& attacker) {
    if (attacker.CharacterData().AttackType == AttackType::Range) {
        RangeAttack(attacker);
    } else if (attacker.AttackState() == AttackState::Attack) {
        MeleeAttack(attacker);
    }
    // The exchange stands before the hero test, so the flag is cleared for enemies as well.
    if (std::exchange(attacker.IsFirstAttack, false) && IsHero(attacker)) {
        attacker.Attack();
    }
}

void CharactersAttackSystem::RangeAttack(BaseCharacter& attacker) {
    // Leaving the Attack state keeps the next update from starting the same shot again.
    attacker.ChangeState(CharacterState::Wait);
    OnceCompleted(attacker, [&attacker](CharacterState state) { attacker.ChangeState(state); });
    WindUp(attacker, TimeConfig::ShotWindUp, &CharactersAttackSystem::Shoot);
    attacker.AnimationController().AttackAnimation();
}

void CharactersAttackSystem::MeleeAttack(BaseCharacter& attacker) {
    attacker.ChangeAttackState(AttackState::Wait);
    attacker.SetInFront(true);
    // Must come before the branch below, which may raise AttackCompleted at once when there is no
    // target.
    OnceCompleted(attacker,
                  [this, &attacker](CharacterState state) { MeleeAttackCompleted(attacker, state); });
    if (GetTarget(attacker)) {
        WindUp(attacker, TimeConfig::StrikeWindUp, &CharactersAttackSystem::Strike);
    } else {
        attacker.AttackCompleted.Raise(CharacterState::TurnEnd);
    }
    attacker.AnimationController().AttackAnimation();
}

// Keeps the state for CharactersMoveSystem::EndRun, which applies it after the run back. With
// IsCombo set the attacker goes straight to another strike instead. The attacker is held as a Ref
// and tested again after the delay, since it may have died meanwhile.
engine::Task<> CharactersAttackSystem::MeleeAttackCompleted(Character attacker, CharacterState state) {
    attacker->NextState = state;
    co_await engine::Delay(TimeConfig::StrikeRecovery);
    if (IsAlive(attacker)) {
        const bool strikesAgain = std::exchange(attacker->CharacterData().IsCombo, false);
        attacker->ChangeAttackState(strikesAgain ? AttackState::Attack : AttackState::MoveBackward);
        attacker->AnimationController().IdleAnimation();
    }
}

void CharactersAttackSystem::OnceCompleted(BaseCharacter& attacker,
                                           std::function<void(CharacterState)> action) {
    _completion.End();
    _completion = attacker.AttackCompleted.Subscribe(*this, [this, action](CharacterState state) {
        // Ended before the action runs, so one attack's completion is handled once.
        _completion.End();
        action(state);
    });
}

void CharactersAttackSystem::WindUp(Character attacker, float seconds, Blow blow) {
    _timer.Start(seconds, [this, attacker, blow] {
        if (!IsAlive(attacker)) {
            return;
        }
        try {
            if (const Character target = GetTarget(*attacker)) {
                // Returns past the TurnEnd below, because a blow that succeeded is completed later
                // by DamageSystem. A missing target or an exception falls through to it.
                return (this->*blow)(*attacker, *target);
            }
        } catch (...) {
            engine::LogCurrentException();
        }
        attacker->AttackCompleted.Raise(CharacterState::TurnEnd);
    });
}

// Queues no damage yet: CollisionSystem does that when the projectile arrives, whereas Strike
// queues its hit at once.
void CharactersAttackSystem::Shoot(BaseCharacter& attacker, BaseCharacter& target) {
    _vibrationController.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    _soundManager.Play(AudioClipType::button, {.MaxSameClip = 5});

    BaseProjectile& projectile = _poolManager.GetProjectile(attacker.CharacterData().ProjectileType);
    projectile.Launch(CreateDamageData(attacker, target), attacker.RangeAttackTransform().WorldPosition());
    ProjectilesManager& flying = _levelData.ProjectilesManager;
    (IsHero(attacker) ? flying.CharacterProjectiles : flying.EnemiesProjectiles).emplace_back(projectile);
}

void CharactersAttackSystem::Strike(BaseCharacter& attacker, BaseCharacter& target) {
    _levelData.CombatData.DamageData.push_back(CreateDamageData(attacker, target));
}

bool CharactersAttackSystem::IsHero(const BaseCharacter& character) const {
    return &character == _levelData.LevelState.Character.Get();
}

// Enemies aim at the hero, and the hero at the first enemy in the list. An empty Ref means there
// is nobody to hit.
CharactersAttackSystem::Character CharactersAttackSystem::GetTarget(const BaseCharacter& attacker) const {
    if (!IsHero(attacker)) {
        return _levelData.LevelState.Character;
    }
    const auto& enemies = _levelData.EnemiesManager.Enemies;
    return enemies.empty() ? Character() : Character(enemies.front());
}

}  // namespace moraine
