/*
 * Turns waiting activations into attacks and heals, one kind of ability per class. The attacking
 * classes take activations off the battle context's shared list through BaseAbilitySystem, so none
 * is carried out twice. The rocket class keeps a volley across frames and leaves further
 * activations waiting until it ends, while the three strike classes only fill in a Strike for
 * StrikeForEach. Timers are advanced before new work starts, so a pause begun in one frame is not
 * shortened by that frame's delta.
 */
#include "game/battle/abilities/ability_systems.hpp"

#include <algorithm>

#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

namespace {
constexpr float FireballWindUp = 0.15f;
constexpr float VolleyLeadIn = 0.2f;
constexpr float VolleyTail = 0.8f;
// Lengthening either pause beyond TimeConfig::LongestPause breaks the build here.
static_assert(std::max(FireballWindUp, VolleyLeadIn) <= TimeConfig::LongestPause);
}  // namespace

void FireballAbilitySystem::OnUpdate() {
    _windUp.Update(_levelData.TimeConfig.GetTimeDelta());
    while (const auto fireball = TakeActivation(AbilityType::Fireball)) {
        Hero().AnimationController().AttackAnimation();
        ShowAtHand(VFXType::FireBallPrepare);
        // The callback holds its own shared pointer, because the activation has already left the
        // list by the time the ball is thrown.
        _windUp.Start(FireballWindUp,
                      [this, fireball] { Throw(*fireball, ProjectileType::Fireball, VFXType::FireBallEnd); });
    }
}

void MiniRocketsAbilitySystem::OnUpdate() {
    _leadIn.Update(_levelData.TimeConfig.GetTimeDelta());
    if (!_rockets) {
        BeginVolley();
    } else if (!_leadIn.IsRunning()) {
        AdvanceVolley();
    }
}

void MiniRocketsAbilitySystem::BeginVolley() {
    // An empty list and an ability of another class both give null; in the second case the
    // activation is used up all the same.
    _rockets = std::dynamic_pointer_cast<const MiniRocketsAbility>(TakeActivation(AbilityType::MiniRockets));
    if (!_rockets) {
        return;
    }
    _elapsedTime = 0;
    _rocketsFired = 0;
    _leadIn.Start(VolleyLeadIn);
    Hero().AnimationController().ActionAnimation();
    ShowAtHand(VFXType::MagicBallPrepare);
}

void MiniRocketsAbilitySystem::AdvanceVolley() {
    _elapsedTime += _levelData.TimeConfig.GetTimeDelta();
    // Testing the count first also keeps a count of zero from reaching the division below.
    if (_rocketsFired >= _rockets->RocketsCount || _elapsedTime >= _rockets->Duration ||
        _levelData.EnemiesManager.Enemies.empty()) {
        _rockets = nullptr;
        return;
    }
    // With a Duration of 2.8 and 4 rockets the gap is (2.8 - 0.8) / 4 = 0.5, so they leave at
    // elapsed times of about 0, 0.5, 1 and 1.5, at most one per frame.
    const float timeBetweenRockets =
        (_rockets->Duration - VolleyTail) / static_cast<float>(_rockets->RocketsCount);
    if (_elapsedTime >= timeBetweenRockets * static_cast<float>(_rocketsFired)) {
        ++_rocketsFired;
        Throw(*_rockets, ProjectileType::MagicBall, VFXType::MagicBallEnd);
    }
}

void LightningAbilitySystem::OnUpdate() {
    StrikeForEach(AbilityType::Lightning, {.StartOffset = {50, 400},
                                           .Speed = 3000,
                                           .Warning = VFXType::LightningPrepare,
                                           .WarningAnchor = &BaseCharacter::VfxTransform,
                                           .WarningDuration = 1,
                                           .AfterHit = VFXType::LightningEnd});
}

void BackAbilitySystem::OnUpdate() {
    StrikeForEach(AbilityType::BackAttack, {.StartOffset = {400, 0},
                                            .Speed = 1000,
                                            .Warning = VFXType::ExplosionPrepare,
                                            .WarningAnchor = &BaseCharacter::RangeAttackTransform,
                                            .WarningDuration = 2,
                                            .AfterHit = VFXType::ExplosionEnd});
}

void MineAbilitySystem::OnUpdate() {
    StrikeForEach(AbilityType::Mine, {.StartOffset = {0, -100},
                                      .Speed = 1000,
                                      .Warning = VFXType::WaterSplashPrepare,
                                      .WarningAnchor = &BaseCharacter::VfxTransform,
                                      .WarningDuration = 1,
                                      .AfterHit = VFXType::WaterSplashEnd});
}

void CritHealAbilitySystem::OnUpdate() {
    // Swapping in an empty list uses up every waiting entry, including those that are no
    // CritHealAbility, while the loop runs over the old contents.
    for (const auto& ability : std::exchange(_levelData.BattleContext.ActiveStatAbilities, {})) {
        if (const auto* heal = dynamic_cast<const CritHealAbility*>(ability.get())) {
            _levelData.CombatData.HealData.push_back({heal->HealValue, VFXType::HealAfterCrit});
        }
    }
}

}  // namespace moraine
