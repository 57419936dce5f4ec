/*
 * Resolves the hits that strikes, projectiles and abilities have queued. Each update applies the
 * damage of the whole batch, then removes the enemies killed, then completes at most one attack.
 * Completing raises the author's AttackCompleted event, to which CharactersAttackSystem has
 * subscribed. Deaths and repeated attacks finish later in coroutines, so those check their
 * characters again after waiting.
 */
#include "game/battle/systems/combat/damage_system.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/damage_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/overlays/enemy_damage.hpp"
#include "game/battle/overlays/overlay_canvases.hpp"

namespace moraine {

namespace {

constexpr int PrebuiltNumbers = 10;
constexpr float DieDelay = 1.5f;
constexpr float RepeatedAttackDelay = 1;
static_assert(DieDelay <= TimeConfig::LongestPause);

bool HoldsFury(const BaseCharacter& character) {
    return std::ranges::count(character.CharacterData().HoldCards, CardName::Fury, &CardModel::Name) > 0;
}

}  // namespace

DamageSystem::DamageSystem(MoraineLevelData& levelData, const DamageCanvas& damageCanvas)
    : _levelData(levelData),
      _enemyDamagePool(damageCanvas.EnemyDamage(), damageCanvas.Canvas(), PrebuiltNumbers) {}

void DamageSystem::OnUpdate() {
    // Takes the batch out first, so that a hit queued during the work waits for the next update.
    const auto hits = std::exchange(_levelData.CombatData.DamageData, {});
    for (const auto& hit : hits) {
        ApplyDamage(*hit);
    }
    // A separate pass, so that the frame's hits have been applied before any enemy leaves the
    // list.
    for (const auto& hit : hits) {
        RemoveIfKilled(*hit);
    }
    // Emptied as it is read, so an attack is completed once and not again on the next frame.
    if (const auto attack = std::exchange(_completeAttackData, std::nullopt)) {
        CompleteAttack(*attack);
    }
}

// A hit that is resolved returns from inside the try. A dead target, a dead author or an exception
// reaches the end, where a living author still gets TurnEnd. Ability hits don't touch the turn.
void DamageSystem::ApplyDamage(DamageData& hit) {
    try {
        if (!IsAlive(hit.DamageTarget)) {
            hit.Died = true;
        } else if (!hit.IsCharacter) {
            return ApplyAbilityHit(hit);
        } else if (IsAlive(hit.Author)) {
            return ApplyCharacterHit(hit);
        }
    } catch (...) {
        engine::LogCurrentException();
    }
    // The hit came to nothing, but its author's turn must still end.
    if (hit.IsCharacter && IsAlive(hit.Author)) {
        _completeAttackData = {hit.Author, CharacterState::TurnEnd};
    }
}

void DamageSystem::ApplyAbilityHit(DamageData& hit) {
    DamageInfo info{.Damage = std::floor(hit.AttackStats.At(StatName::Damage)), .IsMagic = hit.IsMagic};
    hit.Died = hit.DamageTarget->TakeDamage(info);
    DamageView(*hit.DamageTarget, info);
}

void DamageSystem::ApplyCharacterHit(DamageData& hit) {
    DamageInfo info = RollHit(hit);
    // The short circuit keeps a dodged or countered hit from reaching TakeDamage, and leaves Died
    // false.
    hit.Died = !info.IsMiss && !info.IsCounterAttack && hit.DamageTarget->TakeDamage(info);
    if (!hit.Died) {
        std::ranges::copy(info.Statuses, std::back_inserter(_levelData.CombatData.Statuses));
    }
    DamageView(*hit.DamageTarget, info);

    BaseCharacter& author = *hit.Author;
    if (IsLastHitOfAttack(author)) {
        // A kill by an author holding Fury earns WaitTurn, which means another attack. The combo
        // check may still change the result.
        const auto state = hit.Died && HoldsFury(author) ? CharacterState::WaitTurn : CharacterState::TurnEnd;
        _completeAttackData = {author, ComboAttackCheck(author, state)};
    }
}

// The crit is rolled before the dodge, so a hit can show both. A counter is rolled only if the
// dodge failed: with uniform rolls, Evasion 0.25 and CounterAttack 0.2, it comes in 0.75 * 0.2 =
// 0.15 of hits.
DamageInfo DamageSystem::RollHit(const DamageData& hit) {
    BaseCharacter& author = *hit.Author;
    BaseCharacter& target = *hit.DamageTarget;
    DamageInfo info{.Damage = std::floor(hit.AttackDamage), .IsMagic = hit.IsMagic};

    if (Roll(author, StatName::CritChance)) {
        _levelData.ShowStatus(ViewStatusType::Crit);
        author.Crit();
        info.CritPower = author.GetStatValue(StatName::CritDamage);
        info.IsCrit = true;
    }
    if (Roll(target, StatName::Evasion)) {
        _levelData.ShowStatus(ViewStatusType::Dodge);
        info.IsMiss = true;
        target.Evasion();
    } else if (Roll(target, StatName::CounterAttack)) {
        _levelData.ShowStatus(ViewStatusType::Counter);
        info.IsCounterAttack = true;
        target.CounterAttack();
        _levelData.BattleContext.BattleQueue.EnqueueToFront({.Character = target, .IsCounterAttack = true});
    }
    return info;
}

bool DamageSystem::Roll(const BaseCharacter& character, StatName chance) {
    // Strictly less, so a chance of 0 fails even on a roll of 0.
    return _rand.Value() < character.GetStatValue(chance);
}

// An enemy's attack is over when no enemy projectile is left in flight, which holds at once for a
// melee strike with none in the air. The hero's is over when the count reaches NeedAttack. Call it
// once per hit, because it advances that count.
bool DamageSystem::IsLastHitOfAttack(BaseCharacter& author) {
    if (&author != _levelData.LevelState.Character.Get()) {
        return _levelData.ProjectilesManager.EnemiesProjectiles.empty();
    }
    CharacterData& hero = author.CharacterData();
    ++hero.Attacked;
    engine::Log::Info(fmt::format("Shooted: {} Need: {}", hero.Attacked, hero.NeedAttack));
    return hero.Attacked >= hero.NeedAttack;
}

// Grants a combo in two ways. A ranged attacker gets WaitTurn and so a new attack, while a melee
// one keeps its state and gets IsCombo, which makes MeleeAttackCompleted strike again without
// running back. The chance is the author's, but the flags belong to the character whose turn it
// is.
CharacterState DamageSystem::ComboAttackCheck(const BaseCharacter& author, CharacterState state) {
    const engine::Ref<BaseCharacter> attacker = _levelData.LevelState.TurnCharacter;
    if (!attacker) {
        return state;
    }
    CharacterData& data = attacker->CharacterData();
    if (!data.IsActive() || !data.NeedCheckMulti || !Roll(author, StatName::ComboAttack)) {
        return state;
    }
    if (data.AttackType == AttackType::Range) {
        state = CharacterState::WaitTurn;
    } else {
        data.IsCombo = true;
    }
    attacker->ComboAttack();
    _levelData.ShowStatus(ViewStatusType::Combo);
    return state;
}

void DamageSystem::DamageView(const BaseCharacter& target, const DamageInfo& info) {
    EnemyDamage& number = _enemyDamagePool.Pop();
    number.GetNode().SetWorldPosition(target.DamageTransform().WorldPosition());
    number.Show(info);
    number.OnHide.Subscribe(*this, [this](EnemyDamage& hidden) {
        // Numbers are reused, so the subscription must go before the number returns to the pool,
        // or it would be subscribed again on its next showing.
        hidden.OnHide.Unsubscribe(*this);
        _enemyDamagePool.Push(hidden);
    });
}

// Goes by the health, so that a kill counts even when its hit failed half way.
void DamageSystem::RemoveIfKilled(const DamageData& hit) {
    // Gives null for a target that is not an enemy, so the hero's death is not handled here.
    const auto enemy = hit.DamageTarget.As<BaseEnemy>();
    if (enemy && enemy->CharacterData().IsActive() && enemy->CharacterData().CurrentHealth() <= 0) {
        enemy->Die();
        _levelData.EnemiesManager.RemoveEnemy(*enemy);
        DieAnimationDelay(enemy);
    }
}

engine::Task<> DamageSystem::DieAnimationDelay(engine::Ref<BaseEnemy> enemy) {
    const TimeConfig& time = _levelData.TimeConfig;
    // It falls as fast as it is waited for, also when it was killed at speed 0.
    const float speed = time.IsStopped() ? 1 : time.TimeMultiplier();
    enemy->SetTimeMultiplier(speed);
    _unreportedKills.push_back(enemy);
    // Scaled to match the animation: at speed 2 the wait is 1.5 / 2 = 0.75 seconds.
    co_await engine::Delay(DieDelay / speed);

    if (enemy) {
        enemy->GetNode().Destroy();
    }
    // The list entry decides who reports the kill. If ReportKillsNow has taken it already, nothing
    // is erased and the kill is not reported twice.
    if (std::erase(_unreportedKills, enemy) > 0) {
        _levelData.CombatData.DieData.push_back({enemy});
    }
}

void DamageSystem::ReportKillsNow() {
    for (const auto& enemy : std::exchange(_unreportedKills, {})) {
        _levelData.CombatData.DieData.push_back({enemy});
    }
}

engine::Task<> DamageSystem::CompleteAttack(CompleteAttackData attack) {
    engine::Log::Info("Complete Attack");
    // Only a repeated attack waits. The author may be gone afterwards, hence the test below.
    if (attack.State == CharacterState::WaitTurn) {
        co_await engine::Delay(RepeatedAttackDelay);
    }
    if (attack.Author) {
        attack.Author->AttackCompleted.Raise(attack.State);
    }
}

}  // namespace moraine
