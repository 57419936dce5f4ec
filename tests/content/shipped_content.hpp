#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/config/content_rules.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "game/board/level/event_model.hpp"
#include "game/board/level/field_model.hpp"
#include "game/board/level/level_config.hpp"
#include "game/board/level/mini_game_model.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/level/reward_models.hpp"
#include "online/locale/language_source.hpp"

namespace moraine::test {

// One location as the game loads it for a level.
struct ShippedLocation {
    int Index = 0;
    LevelConfig Config;
    FieldModel Field;  // read from the level's field file with the loader's own binding
    int Cells = 0;     // on the board that the location's field template lays out
    ModelsById<StartRewardModel> StartRewards;
    ModelsById<ChangeStatsModel> ChangeStats;
    ModelsById<BattleEnemyModel> Battles;
    ModelsById<BattleMiniBossModel> MiniBosses;
    ModelsById<EventModel> Events;
    ModelsById<HealEventModel> HealEvents;
    ModelsById<MiniGameModel> MiniGames;
    std::vector<std::shared_ptr<const ICellProperty>> RoundRewards;  // one for each lap
    std::shared_ptr<const BattleEnemyModel> Boss;
    ContentProblems Problems;         // the rules of the game that its level file and field files break
    ContentProblems BalanceProblems;  // and our balance
};

// All that the game ships, read once through the game's own loaders: the configuration, every location's
// level files and the language files.
struct ShippedContent {
    static const ShippedContent& Get();

    std::shared_ptr<const MoraineSystemModel> Model;
    std::vector<ShippedLocation> Locations;
    std::shared_ptr<const MoraineUserData> NewUser;  // the template of a new user, "state.json"
    std::vector<std::pair<std::string, LanguageSource>> Languages;  // by code, in the list's order
    std::vector<std::string> Errors;                                // logged while loading
};

}  // namespace moraine::test
