/*
 * Carries what a level file says about one level, as plain data described to Boost for code that
 * walks the members. The names ending in Config lead to the field files, which are read after this
 * one and judged against it.
 */
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "presentation/resources/resource_group.hpp"

namespace moraine {

// The settings of a level file: its board, its chips and the names of its field files.
struct LevelConfig {
    std::string LevelGuid;  // of one play of the level
    std::int64_t StartTime = 0;
    // The number of laps: a sound field has at least this many rows in each seed, and as many
    // round rewards.
    int Rounds = 0;
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    moraine::ResourceGroup ResourceGroup{};
    std::string FieldName;

    std::string EnemyChip;
    std::string MiniBossChip;
    std::string BossChip;
    std::string ChangeStatsChip;
    std::string EventChip;
    std::string EventHealChip;
    std::string MiniGameChip;
    std::string StartChip;
    std::string PlayerPinViewName;

    std::string FieldConfig;
    std::string RoundRewardsConfig;
    std::string StartRewardsConfig;
    std::string BattlesConfig;
    std::string MiniBossesBattleConfig;
    std::string BossesConfig;
    std::string ChangeStatsConfig;
    std::string EventsConfig;
    std::string HealEventsConfig;
    std::string MiniGamesConfig;
    std::string EnemiesConfig;
    std::string RewardsConfig;
};
BOOST_DESCRIBE_STRUCT(LevelConfig, (),
                      (LevelGuid, StartTime, Rounds, ResourceGroup, FieldName, EnemyChip, MiniBossChip,
                       BossChip, ChangeStatsChip, EventChip, EventHealChip, MiniGameChip, StartChip,
                       PlayerPinViewName, FieldConfig, RoundRewardsConfig, StartRewardsConfig, BattlesConfig,
                       MiniBossesBattleConfig, BossesConfig, ChangeStatsConfig, EventsConfig,
                       HealEventsConfig, MiniGamesConfig, EnemiesConfig, RewardsConfig))

}  // namespace moraine
