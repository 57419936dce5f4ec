#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.hpp"
#include "engine/data/ordered_map.hpp"
#include "game/board/level/field_model.hpp"
#include "game/board/level/level_config.hpp"

namespace engine {
class Catalogue;
}

namespace moraine {

class IResourceManager;
struct BattleBossModel;
struct BattleEnemyModel;
struct BattleMiniBossModel;
struct ChangeStatsModel;
struct EventModel;
struct HealEventModel;
struct MiniGameModel;
struct RoundRewardModel;
struct StartRewardModel;

template <class Model>
using ModelsById = engine::OrderedMap<std::string, std::shared_ptr<const Model>>;

// A level file and the records of the ten field files that it names, as one play of the level uses them.
// A file that could not be read leaves the field, the laps and the bosses empty, and the others none.
struct LevelFiles {
    LevelConfig Level;
    FieldModel Field;
    std::vector<std::shared_ptr<RoundRewardModel>> RoundRewards;
    std::optional<ModelsById<StartRewardModel>> StartRewards;
    std::vector<std::shared_ptr<BattleBossModel>> Bosses;
    std::optional<ModelsById<ChangeStatsModel>> ChangeStats;
    std::optional<ModelsById<BattleEnemyModel>> BattleEnemies;
    std::optional<ModelsById<BattleMiniBossModel>> MiniBosses;
    std::optional<ModelsById<EventModel>> Events;
    std::optional<ModelsById<HealEventModel>> HealEvents;
    std::optional<ModelsById<MiniGameModel>> MiniGames;
};

// The settings of a level file's text; none for the JSON literal null.
std::optional<LevelConfig> ParseLevelFile(const std::string& text, const std::string& fileName);

// Reads a level file and every file that it names, and decides whether they can be played together.
//
// A soft update's level file is played only as a whole: it must keep the rules of level_rules.hpp, and so
// must each file that it names, the update's copy or the shipped one. Otherwise the shipped level file is
// played with the shipped copies of all of its files, and one error line names what was refused. Under a
// shipped level file, each of its files that the update holds gives way to the shipped copy on its own.
// A shipped file is only parsed: one that fails is logged, and its records stay empty. A shipped round-reward
// list shorter than the laps is logged too, and played.
//
// Throws when there is no such level file, and when the shipped one does not parse; null for the JSON
// literal null.
engine::Task<std::shared_ptr<const LevelFiles>> ReadLevelFiles(IResourceManager& resources,
                                                               engine::Catalogue& catalogue,
                                                               std::string fileName);

}  // namespace moraine
