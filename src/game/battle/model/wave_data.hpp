/*
 * Nests plain data: WavesData holds waves, a wave its stages, and a stage its steps. A step names
 * its enemy by type alone.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/models/reward_model.hpp"
#include "game/battle/model/enemy_data.hpp"

namespace moraine {

// The records of fights in waves. No level has such fights.

struct EnemyConfig {
    // Value-initialised to 0, which is no EnemyType, since the enumerators start at 1: a type must
    // be set before use.
    moraine::EnemyType EnemyType{};
    StatMap Stats;
};

struct BattleCellData {
    moraine::StatName StatName{};
    float Value = 0;
    int RewardAmount = 0;
    int ExpAmount = 0;
    std::vector<EnemyConfig> Enemies;
    std::vector<std::string> Strings;
};

struct DiceRollModel {
    int Seed = 0;
    std::vector<int> Rolls;
};

struct WaveRewardModel {
    int Wave = 0;
    RewardModel Reward;
};

struct WaveStep {
    moraine::EnemyType EnemyType{};
    int Wave = 0;
    int Stage = 0;
};

struct WaveStage {
    std::vector<WaveStep> Steps;
    // Keyed by type, so steps of the same type within one stage share one record of stats.
    engine::OrderedMap<EnemyType, EnemyData> WaveEnemiesStats;
};

struct WaveData {
    std::string WaveGuid;
    std::vector<WaveStage> Stages;
};

struct WavesData {
    std::vector<WaveData> Waves;
};

}  // namespace moraine
