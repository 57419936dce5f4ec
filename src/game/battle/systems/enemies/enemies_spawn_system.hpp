#pragma once

#include <vector>

#include "game/battle/i_system.hpp"
#include "game/battle/systems/enemies/enemy_tables.hpp"
#include "game/battle/systems/slide.hpp"

namespace moraine {

class IBattleHost;
class MoraineLevelData;
struct BattleEnemyData;

// Makes a fight's enemy beyond the right edge, and slides it in when the fight begins.
class EnemiesSpawnSystem : public ISystem {
public:
    EnemiesSpawnSystem(SpawnMatrix spawnPoints, MoraineLevelData& levelData,
                       EnemiesDictionary enemiesDictionary, IBattleHost& host)
        : _enemiesSpawnPoints(std::move(spawnPoints)),
          _levelData(levelData),
          _enemiesDictionary(std::move(enemiesDictionary)),
          _host(host) {}

    // Throws for a type without a template.
    void SpawnEnemies(const BattleEnemyData& battleData);
    void ShowEnemies();

    void OnUpdate() override;

private:
    struct Entrance {
        engine::Ref<BaseEnemy> Enemy;
        Slide Way;
    };

    SpawnMatrix _enemiesSpawnPoints;
    MoraineLevelData& _levelData;
    EnemiesDictionary _enemiesDictionary;
    IBattleHost& _host;
    std::vector<Entrance> _entrances;
    bool _isShowing = false;
};

}  // namespace moraine
