#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/assets/catalogue.hpp"
#include "foundation/config/content_rules.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/field_model.hpp"
#include "game/board/level/level_config.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/reward_models.hpp"

namespace moraine {

// Calls `visit(std::type_identity<Root>{}, key, name)` for each of the ten field files that `level` names, in
// the order in which a level reads them: `key` is the level file's key, `name` the file's name and `Root` the
// record that the file holds.
template <class Visit>
void ForEachFieldFile(const LevelConfig& level, Visit&& visit) {
    visit(std::type_identity<FieldModel>{}, "FieldConfig", level.FieldConfig);
    visit(std::type_identity<RoundRewardModels>{}, "RoundRewardsConfig", level.RoundRewardsConfig);
    visit(std::type_identity<StartRewardModels>{}, "StartRewardsConfig", level.StartRewardsConfig);
    visit(std::type_identity<BattleBossModels>{}, "BossesConfig", level.BossesConfig);
    visit(std::type_identity<ChangeStatsModels>{}, "ChangeStatsConfig", level.ChangeStatsConfig);
    visit(std::type_identity<BattleEnemyModels>{}, "BattlesConfig", level.BattlesConfig);
    visit(std::type_identity<BattleMiniBossModels>{}, "MiniBossesBattleConfig", level.MiniBossesBattleConfig);
    visit(std::type_identity<EventModels>{}, "EventsConfig", level.EventsConfig);
    visit(std::type_identity<HealEventModels>{}, "HealEventsConfig", level.HealEventsConfig);
    visit(std::type_identity<MiniGameModels>{}, "MiniGamesConfig", level.MiniGamesConfig);
}

// The rules that a level file and the field files that it names must keep to be played, as for the tables
// (content_rules.hpp): only what would crash, hang, blank or stall the level or draw it wrong. A soft
// update's copy that breaks one gives way to the shipped file. Each field file is judged with the level file
// that names it. The three judgements of a level file give one line for each problem: an empty name of a
// field file is this one's, an empty name of a template `MissingTemplatesOf`'s.
ContentProblems ProblemsOf(const LevelConfig& level);
// The templates that the level names (its board, its pin and its chips) and that the content lacks, or that
// are no board where the level needs one.
ContentProblems MissingTemplatesOf(const LevelConfig& level, engine::Catalogue& catalogue);
// The field files that the level names and that `exists` does not know.
ContentProblems MissingFilesOf(const LevelConfig& level,
                               const std::function<bool(const std::string&)>& exists);
// The points of the board that the level's `FieldName` lays out in the level's group; nothing when the group
// holds no such board.
std::optional<int> BoardPointsOf(const LevelConfig& level, engine::Catalogue& catalogue);
// Judged on the level's board as `catalogue` has it: each row gives a type to every point of the board.
ContentProblems ProblemsOf(const FieldModel& field, const LevelConfig& level, engine::Catalogue& catalogue);
ContentProblems ProblemsOf(const RoundRewardModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const BattleBossModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const BattleEnemyModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const BattleMiniBossModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const EventModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const HealEventModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const MiniGameModels& file, const LevelConfig& level);

// The rules of a field file of type `T`, judged with its level on `catalogue`'s board, or none when it has
// no overload.
template <class T>
ContentProblems FieldFileProblemsOf(const T& file, const LevelConfig& level, engine::Catalogue& catalogue) {
    if constexpr (requires { ProblemsOf(file, level, catalogue); }) {
        return ProblemsOf(file, level, catalogue);
    } else if constexpr (requires { ProblemsOf(file, level); }) {
        return ProblemsOf(file, level);
    } else {
        return {};
    }
}

}  // namespace moraine
