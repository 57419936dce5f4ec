/*
 * Builds the record of a fighting enemy from its level model.
 */
#include "game/battle/model/battle_enemy_model.hpp"

namespace moraine {

// The model must not be null. `Exp` and `Gold` stay 0, since they are extras on top of the
// model's.
BattleEnemyData BattleEnemyData::From(BattleEnemyModelPtr model) {
    BattleEnemyData enemy;
    enemy.Data.Type = model->Type;
    enemy.Data.BaseStatsData = {{StatName::Damage, model->Damage},
                                {StatName::Health, model->Health},
                                {StatName::Protection, model->Protection},
                                {StatName::Evasion, model->Evasion},
                                {StatName::CritChance, model->CritChance}};
    const bool shoots = model->Type == EnemyType::Archer;
    enemy.Data.ProjectileType = shoots ? ProjectileType::Arrow : ProjectileType::Fireball;
    enemy.Data.AttackType = shoots ? AttackType::Range : AttackType::Melee;
    // Moved last, because the lines above still read from it.
    enemy.EnemyModel = std::move(model);
    return enemy;
}

}  // namespace moraine
