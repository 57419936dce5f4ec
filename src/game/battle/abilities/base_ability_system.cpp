/*
 * Turns an activation into one projectile that carries damage for all enemies listed at that
 * moment. Throw and StrikeForEach differ in where the projectile starts and whether it flies
 * level; both end in Launch, which builds the damage and adds the projectile to the level's list.
 * Visual effects are only queued in the level's VFX list. The hero is read through the level
 * state, so it must be set there first.
 */
#include "game/battle/abilities/base_ability_system.hpp"

#include <algorithm>

#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/damage_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/pools/pool_manager.hpp"

namespace moraine {

namespace {
constexpr int ThrowSpeed = 6000;
constexpr engine::Vec2 HandOffset{50, 0};
}  // namespace

CoreCharacter& BaseAbilitySystem::Hero() const {
    return *_levelData.LevelState.Character;
}

std::shared_ptr<const ActiveAbility> BaseAbilitySystem::TakeActivation(AbilityType type) {
    auto& activations = _levelData.BattleContext.ActiveAbilities;
    // The projection goes through std::invoke, which reads Type through the stored pointer.
    const auto found = std::ranges::find(activations, type, &ActiveAbility::Type);
    if (found == activations.end()) {
        return nullptr;
    }
    auto ability = std::move(*found);
    activations.erase(found);
    return ability;
}

void BaseAbilitySystem::ShowAtHand(VFXType type) {
    _levelData.VFXManager.VFX.push_back(
        {.Type = type, .Position = Hero().VfxTransform().WorldPosition() + HandOffset, .HideDuration = 1});
}

void BaseAbilitySystem::Throw(const ActiveAbility& ability, ProjectileType type, VFXType afterHit) {
    if (!_levelData.EnemiesManager.Enemies.empty()) {
        Launch(ability, {type, Hero().RangeAttackTransform().WorldPosition(), true, ThrowSpeed, afterHit});
    }
}

void BaseAbilitySystem::StrikeForEach(AbilityType type, const Strike& strike) {
    const auto& enemies = _levelData.EnemiesManager.Enemies;
    while (const auto ability = TakeActivation(type)) {
        if (enemies.empty()) {
            // Goes on taking activations when there is no enemy, so they are dropped and do not
            // wait for later ones.
            continue;
        }
        Hero().AnimationController().ActionAnimation();
        for (const auto& enemy : enemies) {
            const engine::Vec2 position = (*enemy.*strike.WarningAnchor)().WorldPosition();
            _levelData.VFXManager.VFX.push_back(
                {.Type = strike.Warning, .Position = position, .HideDuration = strike.WarningDuration});
        }
        // One projectile serves all enemies and is placed relative to the first: an enemy at (600,
        // 90) and an offset of {50, 400} give a start at (650, 490).
        const engine::Vec2 start = enemies.front()->TargetObject().WorldPosition() + strike.StartOffset;
        Launch(*ability, {ProjectileType::Default, start, false, strike.Speed, strike.AfterHit});
    }
}

void BaseAbilitySystem::Launch(const ActiveAbility& ability, const Flight& flight) {
    const auto attack = std::make_shared<DamageData>();
    attack->Type = flight.Type;
    // The ability's Damage is a factor: a battle stat of 40 and a Damage of 1.5 give 60, fixed at
    // launch.
    attack->AttackStats = {
        {StatName::Damage, Hero().CharacterData().StatsForBattle.GetOr(StatName::Damage) * ability.Damage}};
    attack->IsMagic = true;
    attack->Speed = flight.Speed;
    attack->AfterHitVFX = flight.AfterHit;
    for (const auto& enemy : _levelData.EnemiesManager.Enemies) {
        const engine::Vec2 target = enemy->TargetObject().WorldPosition();
        attack->Targets.emplace_back(enemy);
        // Filled in step with Targets, so equal indexes belong together. From a start height of
        // 120, an enemy at height 90 is aimed at 120 in level flight and at 90 otherwise.
        attack->TargetsPos.emplace_back(target.x, flight.IsLevel ? flight.Start.y : target.y);
    }

    BaseProjectile& projectile = _poolManager.GetProjectile(flight.Type);
    projectile.Launch(attack, flight.Start);
    _levelData.ProjectilesManager.CharacterProjectiles.emplace_back(projectile);
}

}  // namespace moraine
