/*
 * Prepares a fight's enemy out of sight and later brings it in. SpawnEnemies sets the rewards,
 * creates the enemy and plans its way; ShowEnemies makes it visible and starts the movement;
 * OnUpdate moves it until it has arrived. SpawnEnemies must come first, since it supplies the
 * entrance that the others work on.
 */
#include "game/battle/systems/enemies/enemies_spawn_system.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

namespace {

constexpr float GroundHeight = 442;
constexpr float SlideDistance = 410;

struct GridCell {
    int X;
    int Y;
};

// The cells of the spawn grid that so many enemies fill, in the order in which they are filled.
const std::vector<GridCell>& LayoutFor(int enemyCount) {
    static const std::vector<std::vector<GridCell>> layouts = {
        {{2, 1}},
        {{1, 1}, {3, 1}},
        {{0, 1}, {2, 0}, {4, 1}},
        {{0, 1}, {1, 2}, {3, 2}, {4, 1}},
        {{0, 1}, {1, 2}, {2, 0}, {3, 2}, {4, 1}},
        {{0, 1}, {1, 0}, {1, 2}, {3, 0}, {3, 2}, {4, 1}},
    };
    // The index is the count less one, so counts from 1 to 6 have a layout. Any other count, 0
    // included, makes at() throw.
    return layouts.at(enemyCount - 1);
}

// An enemy without a model is scaled like an ordinary one.
float ScaleOf(const BattleEnemyModel* model) {
    switch (model ? model->PropertyType() : CellPropertyType::Enemy) {
        case CellPropertyType::Boss:
            return 1.5f;
        case CellPropertyType::MiniBoss:
            return 1.25f;
        default:
            return 1;
    }
}

}  // namespace

void EnemiesSpawnSystem::SpawnEnemies(const BattleEnemyData& battleData) {
    engine::PrefabOf<BaseEnemy> prefab;
    _enemiesDictionary.TryGetValue(battleData.Data.Type, prefab);
    // Tested before anything is written, so a missing template leaves the rewards and the enemy
    // list as they were.
    if (!prefab) {
        throw std::out_of_range(fmt::format("There is no template for the enemy {}", battleData.Data.Type));
    }
    // CharacterDropSystem pays these amounts for each death, so they have to be those of the
    // current fight.
    _levelData.LevelState.RewardAmount = battleData.Gold;
    _levelData.LevelState.ExpAmount = battleData.Exp;

    const GridCell cell = LayoutFor(1).front();
    engine::Node& spawnPoint = _enemiesSpawnPoints.At(cell.X, cell.Y);
    BaseEnemy& enemy = prefab.Instantiate(&spawnPoint);
    EnemyData data;
    data.Init(battleData.Data);
    enemy.Init(data, _levelData.TimeConfig.TimeMultiplier(), _levelData, _host);
    _levelData.EnemiesManager.Enemies.emplace_back(enemy);

    const engine::Vec2 start{spawnPoint.WorldPosition().x, GroundHeight};
    engine::Node& node = enemy.GetNode();
    node.Name = fmt::format("enemy_{}_{}", cell.X, cell.Y);
    node.Scale = engine::Vec2(ScaleOf(battleData.EnemyModel.get()));
    node.SetWorldPosition(start);
    // A boss, or anybody on a wide screen, would stick into the view from where it waits.
    node.SetActive(false);

    // With a scene scale of 1, a start at x = 1000 ends at 590.
    const engine::Vec2 end = start - engine::Vec2(SlideDistance * _levelData.LevelState.SceneScale(), 0);
    // Replaces the earlier entrances, so only the newest enemy slides.
    _entrances = {{enemy, {start, end}}};
    _isShowing = false;
}

void EnemiesSpawnSystem::ShowEnemies() {
    _isShowing = true;
    for (const auto& enemy : _levelData.EnemiesManager.Enemies) {
        enemy->GetNode().SetActive(true);
    }
}

void EnemiesSpawnSystem::OnUpdate() {
    const TimeConfig& time = _levelData.TimeConfig;
    if (!_isShowing || time.IsStopped()) {
        return;
    }
    bool allArrived = true;
    for (auto& [enemy, way] : _entrances) {
        // The step is a share of the move time: a delta of 0.02 with a move time of 0.5 advances
        // by 0.04. An enemy that is gone holds nothing up.
        if (enemy && !way.Advance(enemy->GetNode(), time.GetTimeDelta() / time.MoveTime())) {
            allArrived = false;
        }
    }
    _isShowing = !allArrived;
}

}  // namespace moraine
