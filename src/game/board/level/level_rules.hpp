#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/catalogue.hpp"
#include "foundation/config/content_rules.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/field_model.hpp"
#include "game/board/level/level_config.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/reward_models.hpp"

namespace moraine {

// The rules that a level file and the field files that it names must keep to be played, as for the tables
// (content_rules.hpp): only what would crash, hang, blank or stall the level or draw it wrong. A soft
// update's copy that breaks one gives way to the shipped file. Each field file is judged with the level file
// that names it.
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
ContentProblems ProblemsOf(const FieldModel& field, const LevelConfig& level,
                           engine::Catalogue& catalogue = engine::Catalogue::Current());
ContentProblems ProblemsOf(const RoundRewardModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const BattleBossModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const BattleEnemyModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const BattleMiniBossModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const EventModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const HealEventModels& file, const LevelConfig& level);
ContentProblems ProblemsOf(const MiniGameModels& file, const LevelConfig& level);

}  // namespace moraine
