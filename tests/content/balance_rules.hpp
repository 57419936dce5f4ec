#pragma once

#include <vector>

#include "foundation/config/content_rules.hpp"
#include "foundation/config/core_progression_model.hpp"
#include "foundation/config/upgrades_model.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/field_model.hpp"
#include "game/board/level/level_config.hpp"
#include "game/board/level/mini_game_model.hpp"

namespace moraine::test {

// Our own balance and design, which the shipped tables and level files keep beside the rules that any table
// must keep to be played (content_rules.hpp, level_rules.hpp). A soft update may leave them, so only the
// content test holds to them. One line for each that a table breaks.
ContentProblems BalanceProblemsOf(const LocationsModel& table);
ContentProblems BalanceProblemsOf(const CoreModel& table);
ContentProblems BalanceProblemsOf(const CardsModel& table);
ContentProblems BalanceProblemsOf(const AbilitiesModel& table);
ContentProblems BalanceProblemsOf(const WheelOfFortuneConfig& table);
ContentProblems BalanceProblemsOf(const LuckTreasureConfig& table);
ContentProblems BalanceProblemsOf(const LuckyMerchantConfig& table);
ContentProblems BalanceProblemsOf(const LudwigTreasureConfig& table);
ContentProblems BalanceProblemsOf(const std::vector<UpgradeModel>& rows);
ContentProblems BalanceProblemsOf(const std::vector<UpgradeRankModel>& rows);
ContentProblems BalanceProblemsOf(const std::vector<CoreProgressionLevelModel>& rows);
ContentProblems BalanceProblemsOfNewUser(const IUserData& user);

ContentProblems BalanceProblemsOf(const LevelConfig& level);
// With the points of the level's board.
ContentProblems BalanceProblemsOf(const FieldModel& field, const LevelConfig& level, int points);
ContentProblems BalanceProblemsOf(const BattleMiniBossModels& file);
ContentProblems BalanceProblemsOf(const EventModels& file);
ContentProblems BalanceProblemsOf(const HealEventModels& file);
ContentProblems BalanceProblemsOf(const MiniGameModels& file);

}  // namespace moraine::test
