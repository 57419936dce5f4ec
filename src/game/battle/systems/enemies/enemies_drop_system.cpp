/*
 * Turns each queued drop into a pooled label placed at its enemy. A label returns to the pool
 * through its own hide event, so no list of shown labels is kept here.
 */
#include "game/battle/systems/enemies/enemies_drop_system.hpp"

#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/overlays/enemy_drop.hpp"
#include "game/battle/overlays/overlay_canvases.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

namespace {
constexpr int PrebuiltLabels = 10;
}

EnemiesDropSystem::EnemiesDropSystem(const DropsCanvas& canvas, MoraineLevelData& levelData)
    : _levelData(levelData), _enemyDropPool(canvas.EnemyDrop(), canvas.Canvas(), PrebuiltLabels) {}

void EnemiesDropSystem::OnUpdate() {
    Drain(_levelData.CombatData.DropsData, [this](const DropData& drop) {
        const engine::Vec2 position = drop.Enemy->TargetObject().WorldPosition();
        EnemyDrop& label = _enemyDropPool.Pop();
        label.GetNode().SetWorldPosition(position);
        // The handler removes itself before the label is pushed back. Otherwise a reused label
        // would gather one handler per use and be pushed several times on a single hide.
        label.OnHide.Subscribe(*this, [this](EnemyDrop& hidden) {
            hidden.OnHide.Unsubscribe(*this);
            _enemyDropPool.Push(hidden);
        });
        label.Show(drop.GoldCount, drop.XPCount, drop.Text);
    });
}

}  // namespace moraine
