/*
 * Advances the projectiles of both sides towards their target positions. Those that have arrived
 * are left in place for CollisionSystem to handle.
 */
#include "game/battle/systems/combat/projectile_move_system.hpp"

#include "game/battle/model/damage_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/pools/base_projectile.hpp"
#include "game/battle/systems/move_towards.hpp"

namespace moraine {

void ProjectileMoveSystem::OnUpdate() {
    if (_levelData.TimeConfig.IsStopped()) {
        return;
    }
    const ProjectilesManager& projectiles = _levelData.ProjectilesManager;
    for (const auto* side : {&projectiles.CharacterProjectiles, &projectiles.EnemiesProjectiles}) {
        for (const auto& projectile : *side) {
            if (projectile && !projectile->HasArrived()) {
                Move(*projectile);
            }
        }
    }
}

void ProjectileMoveSystem::Move(BaseProjectile& projectile) const {
    const TimeConfig& time = _levelData.TimeConfig;
    const DamageData& attack = *projectile.DamageData;
    // Units per second before the frame's delta is applied. PlayerShootTime 2, Speed 500 and scale
    // 0.5 give 500, so a delta of 0.02 moves the projectile up to 10 units.
    const float speed =
        time.PlayerShootTime() * static_cast<float>(attack.Speed) * _levelData.LevelState.SceneScale();
    MoveTowards(projectile.GetNode(), attack.GetTargetPos(), speed * time.GetTimeDelta());
}

}  // namespace moraine
