#include "game/board/level/level_files.hpp"

#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/data/binding.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "game/board/level/level_rules.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

namespace {

struct LevelFile {
    moraine::LevelConfig LevelConfig;
};
BOOST_DESCRIBE_STRUCT(LevelFile, (), (LevelConfig))

// How the files that a level file names are read.
enum class Reading {
    Whole,         // for a soft update's level: any file that fails refuses the level
    EachOnItsOwn,  // for a shipped level: a soft update's file gives way to the shipped one
    Shipped,       // for a shipped level that stands in for a refused one
};

template <class Model>
std::vector<std::shared_ptr<Model>> NonNull(std::vector<std::shared_ptr<Model>> list) {
    if (std::ranges::any_of(list, [](const std::shared_ptr<Model>& model) { return !model; })) {
        throw engine::DataError("An entry is null");
    }
    return list;
}

template <class Model>
ModelsById<Model> ById(const std::vector<std::shared_ptr<Model>>& list) {
    ModelsById<Model> models;
    for (const std::shared_ptr<Model>& model : NonNull(list)) {
        models.Add(model->Id, model);
    }
    return models;
}

// The records of one file: parsed, judged by the rules when `judge` is set, and taken apart by `keep`.
template <class Root, class Keep>
auto RecordsOf(const std::string& text, const std::string& fileName, const LevelConfig& level, bool judge,
               const Keep& keep) {
    Root root = engine::ParseJson<Root>(text, fileName);
    if (judge) {
        RequireSound(ProblemsOfAny(root, level), fileName);
    }
    try {
        return keep(std::move(root));
    } catch (const std::exception& error) {
        throw engine::DataError(fmt::format("{}: {}", fileName, error.what()));
    }
}

// Fills `records` from one file that `level` names. Reading a whole level, a file that fails throws; else it
// is logged, `records` stay as they were, and the result is false.
template <class Root, class Records, class Keep>
engine::Task<bool> ReadFieldFile(IResourceManager& resources, LevelConfig level, Reading reading,
                                 std::string fileName, Records& records, Keep keep) {
    if (reading == Reading::Whole) {
        const std::optional<std::string> text = co_await resources.GetLevelDataAsync(fileName);
        if (!text) {
            throw engine::DataError(fmt::format("there is no file {}", fileName));
        }
        records = RecordsOf<Root>(*text, fileName, level, true, keep);
        co_return true;
    }
    try {
        if (reading == Reading::EachOnItsOwn && resources.HasSoftUpdateFile(fileName)) {
            try {
                const std::optional<std::string> text = co_await resources.GetLevelDataAsync(fileName);
                records = RecordsOf<Root>(text.value(), fileName, level, true, keep);
                co_return true;
            } catch (const std::exception& error) {
                engine::Log::Error(
                    fmt::format("The soft update's {} is ignored: {}", fileName, error.what()));
            }
        }
        const std::optional<std::string> text = co_await resources.GetBuiltInLevelDataAsync(fileName);
        if (!text) {
            throw engine::DataError("There is no such file");
        }
        records = RecordsOf<Root>(*text, fileName, level, false, keep);
        co_return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Parsing file error '{}'. {}", fileName, error.what()));
    }
    co_return false;
}

engine::Task<std::shared_ptr<const LevelFiles>> ReadFieldFiles(IResourceManager& resources, LevelConfig level,
                                                               Reading reading) {
    auto files = std::make_shared<LevelFiles>();
    files->Level = level;
    co_await ReadFieldFile<FieldModel>(resources, level, reading, level.FieldConfig, files->Field,
                                       [](FieldModel file) { return file; });
    const bool lapsPaid = co_await ReadFieldFile<RoundRewardModels>(
        resources, level, reading, level.RoundRewardsConfig, files->RoundRewards,
        [](RoundRewardModels file) { return NonNull(std::move(file.RoundRewards)); });
    // A shipped list that is too short is still played; the lap that it lacks fails when it ends.
    if (lapsPaid && std::ssize(files->RoundRewards) < level.Rounds) {
        engine::Log::Error(fmt::format(
            "Parsing file error '{}'. Round reward models count {} isn't equal to level config value {}",
            level.RoundRewardsConfig, files->RoundRewards.size(), level.Rounds));
    }
    co_await ReadFieldFile<StartRewardModels>(resources, level, reading, level.StartRewardsConfig,
                                              files->StartRewards,
                                              [](StartRewardModels file) { return ById(file.StartRewards); });
    co_await ReadFieldFile<BattleBossModels>(
        resources, level, reading, level.BossesConfig, files->Bosses,
        [](BattleBossModels file) { return NonNull(std::move(file.Bosses)); });
    co_await ReadFieldFile<ChangeStatsModels>(resources, level, reading, level.ChangeStatsConfig,
                                              files->ChangeStats,
                                              [](ChangeStatsModels file) { return ById(file.ChangeStats); });
    co_await ReadFieldFile<BattleEnemyModels>(
        resources, level, reading, level.BattlesConfig, files->BattleEnemies,
        [](BattleEnemyModels file) { return ById(file.BattleEnemies); });
    co_await ReadFieldFile<BattleMiniBossModels>(
        resources, level, reading, level.MiniBossesBattleConfig, files->MiniBosses,
        [](BattleMiniBossModels file) { return ById(file.MiniBosses); });
    co_await ReadFieldFile<EventModels>(resources, level, reading, level.EventsConfig, files->Events,
                                        [](EventModels file) { return ById(file.Events); });
    co_await ReadFieldFile<HealEventModels>(resources, level, reading, level.HealEventsConfig,
                                            files->HealEvents,
                                            [](HealEventModels file) { return ById(file.Events); });
    co_await ReadFieldFile<MiniGameModels>(resources, level, reading, level.MiniGamesConfig, files->MiniGames,
                                           [](MiniGameModels file) { return ById(file.MiniGames); });
    co_return files;
}

// What keeps a soft update's level file from being played, before its field files are read.
ContentProblems ProblemsOfUpdatedLevel(const std::optional<LevelConfig>& level, IResourceManager& resources,
                                       engine::Catalogue& catalogue) {
    if (!level) {
        return {"it holds no level"};
    }
    ContentProblems problems = ProblemsOf(*level);
    std::ranges::move(MissingTemplatesOf(*level, catalogue), std::back_inserter(problems));
    std::ranges::move(
        MissingFilesOf(*level,
                       [&resources](const std::string& name) { return resources.HasLevelData(name); }),
        std::back_inserter(problems));
    return problems;
}

}  // namespace

std::optional<LevelConfig> ParseLevelFile(const std::string& text, const std::string& fileName) {
    const auto file = engine::ParseJson<std::optional<LevelFile>>(text, fileName);
    return file ? std::optional(file->LevelConfig) : std::nullopt;
}

engine::Task<std::shared_ptr<const LevelFiles>> ReadLevelFiles(IResourceManager& resources,
                                                               engine::Catalogue& catalogue,
                                                               std::string fileName) {
    std::optional<std::string> text = co_await resources.GetLevelDataAsync(fileName);
    Reading reading = Reading::EachOnItsOwn;
    if (text && resources.HasSoftUpdateFile(fileName)) {
        try {
            const std::optional<LevelConfig> level = ParseLevelFile(*text, fileName);
            RequireSound(ProblemsOfUpdatedLevel(level, resources, catalogue), fileName);
            co_return co_await ReadFieldFiles(resources, *level, Reading::Whole);
        } catch (const std::exception& error) {
            engine::Log::Error(fmt::format("The soft update's {} is ignored: {}", fileName, error.what()));
        }
        text = co_await resources.GetBuiltInLevelDataAsync(fileName);
        reading = Reading::Shipped;
    }
    if (!text) {
        throw engine::DataError(fmt::format("There is no level file '{}'", fileName));
    }
    const std::optional<LevelConfig> level = ParseLevelFile(*text, fileName);
    if (!level) {
        co_return nullptr;
    }
    co_return co_await ReadFieldFiles(resources, *level, reading);
}

}  // namespace moraine
