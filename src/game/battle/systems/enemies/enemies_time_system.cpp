/*
 * Passes each change of the time multiplier to the enemies that are active at that moment. An
 * enemy spawned later is given the current multiplier by EnemiesSpawnSystem.
 */
#include "game/battle/systems/enemies/enemies_time_system.hpp"

#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

EnemiesTimeSystem::EnemiesTimeSystem(MoraineLevelData& levelData) {
    levelData.TimeConfig.TimeMultiplierChanged.Subscribe(*this, [&levelData](float multiplier) {
        for (const auto& enemy : levelData.EnemiesManager.Enemies) {
            if (enemy && enemy->CharacterData().IsActive()) {
                enemy->SetTimeMultiplier(multiplier);
            }
        }
    });
}

}  // namespace moraine
