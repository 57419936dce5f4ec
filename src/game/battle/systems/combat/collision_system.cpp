/*
 * Turns arrived projectiles into queued hits for DamageSystem. Both lists are drained each update,
 * and projectiles still in flight or with further targets are put back.
 */
#include "game/battle/systems/combat/collision_system.hpp"

#include "game/battle/characters/base_character.hpp"
#include "game/battle/model/damage_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/pools/pool_manager.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

namespace {
constexpr float AfterHitDuration = 3;
}

void CollisionSystem::OnUpdate() {
    Collide(_levelData.ProjectilesManager.CharacterProjectiles);
    Collide(_levelData.ProjectilesManager.EnemiesProjectiles);
}

void CollisionSystem::Collide(std::vector<engine::Ref<BaseProjectile>>& projectiles) {
    Drain(projectiles, [&](const engine::Ref<BaseProjectile>& projectile) {
        // Drain has already emptied the list, so pushing back is what keeps a projectile. Null
        // entries and finished ones simply drop out.
        if (projectile && (!projectile->HasArrived() || Land(*projectile))) {
            projectiles.push_back(projectile);
        }
    });
}

bool CollisionSystem::Land(BaseProjectile& projectile) {
    DamageData& attack = *projectile.DamageData;
    // Comes first because the hit effect below reads DamageTarget.
    attack.SetDamageTarget();
    _levelData.CombatData.DamageData.push_back(projectile.DamageData);
    if (attack.AfterHitVFX != VFXType::None && attack.DamageTarget) {
        _levelData.VFXManager.VFX.push_back(
            {.Type = attack.AfterHitVFX,
             .Position = attack.DamageTarget->RangeAttackTransform().WorldPosition(),
             .HideDuration = AfterHitDuration});
    }

    if (!attack.HasNextTarget()) {
        _poolManager.ReturnProjectile(attack.Type, projectile);
        return false;
    }
    attack.ChangeTarget();
    // With no character to turn to, the projectile keeps its heading but stays in the list.
    if (const auto next = attack.GetCurrentTarget()) {
        projectile.TurnTo(next->TargetObject().WorldPosition());
    }
    return true;
}

}  // namespace moraine
