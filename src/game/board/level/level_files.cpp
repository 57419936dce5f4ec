#include "game/board/level/level_files.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <type_traits>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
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

// The one list of records that a field file holds.
template <class Root>
auto& RecordsOf(Root& file) {
    using Members = boost::describe::describe_members<Root, boost::describe::mod_public>;
    static_assert(boost::mp11::mp_size<Members>::value == 1, "a field file holds one list");
    return file.*boost::mp11::mp_front<Members>::pointer;
}

// Where a level keeps the records of each field file: the field as it is, a list whose order counts as it is,
// and the others by id. Each throws before it changes anything.
void Keep(LevelFiles& files, FieldModel file) {
    files.Field = std::move(file);
}
template <class Root>
void Keep(LevelFiles& files, Root file) {
    auto& records = RecordsOf(file);
    using List = std::remove_cvref_t<decltype(records)>;
    using Model = typename List::value_type::element_type;
    const auto lists = std::tie(files.RoundRewards, files.Bosses);
    if constexpr (boost::mp11::mp_contains<std::remove_const_t<decltype(lists)>, List&>::value) {
        std::get<List&>(lists) = NonNull(std::move(records));
    } else {
        const auto byId = std::tie(files.StartRewards, files.ChangeStats, files.BattleEnemies,
                                   files.MiniBosses, files.Events, files.HealEvents, files.MiniGames);
        std::get<std::optional<ModelsById<Model>>&>(byId) = ById(records);
    }
}

// Parses one file into `files`. A soft update's file is judged by the rules and refused when it breaks one;
// a shipped one is only parsed, but a round-reward list shorter than the laps is still named: it is played,
// and the lap that it lacks fails when it ends.
template <class Root>
void KeepRecords(const std::string& text, const std::string& fileName, const LevelConfig& level,
                 engine::Catalogue& catalogue, bool judge, LevelFiles& files) {
    Root root = engine::ParseJson<Root>(text, fileName);
    ContentProblems reported;
    if (judge) {
        RequireSound(FieldFileProblemsOf(root, level, catalogue), fileName);
    } else if constexpr (std::is_same_v<Root, RoundRewardModels>) {
        reported = ProblemsOf(root, level);
    }
    try {
        Keep(files, std::move(root));
    } catch (const std::exception& error) {
        throw engine::DataError(fmt::format("{}: {}", fileName, error.what()));
    }
    for (const std::string& problem : reported) {
        engine::Log::Error(fmt::format("Parsing file error '{}'. {}", fileName, problem));
    }
}

// Reads one file that `level` names into `files`. Reading a whole level, a file that fails throws; else it
// is logged, and what it would fill stays as it was.
template <class Root>
engine::Task<> ReadFieldFile(IResourceManager& resources, engine::Catalogue& catalogue, LevelConfig level,
                             Reading reading, std::string fileName, std::shared_ptr<LevelFiles> files) {
    if (reading == Reading::Whole) {
        const std::optional<std::string> text = co_await resources.GetLevelDataAsync(fileName);
        if (!text) {
            throw engine::DataError(fmt::format("there is no file {}", fileName));
        }
        KeepRecords<Root>(*text, fileName, level, catalogue, true, *files);
        co_return;
    }
    try {
        if (reading == Reading::EachOnItsOwn && resources.HasSoftUpdateFile(fileName)) {
            try {
                const std::optional<std::string> text = co_await resources.GetLevelDataAsync(fileName);
                KeepRecords<Root>(text.value(), fileName, level, catalogue, true, *files);
                co_return;
            } catch (const std::exception& error) {
                engine::Log::Error(
                    fmt::format("The soft update's {} is ignored: {}", fileName, error.what()));
            }
        }
        const std::optional<std::string> text = co_await resources.GetBuiltInLevelDataAsync(fileName);
        if (!text) {
            throw engine::DataError("There is no such file");
        }
        KeepRecords<Root>(*text, fileName, level, catalogue, false, *files);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("Parsing file error '{}'. {}", fileName, error.what()));
    }
}

engine::Task<std::shared_ptr<const LevelFiles>> ReadFieldFiles(IResourceManager& resources,
                                                               engine::Catalogue& catalogue,
                                                               LevelConfig level, Reading reading) {
    auto files = std::make_shared<LevelFiles>();
    files->Level = level;
    // One after the other, in the order of the list.
    std::vector<std::function<engine::Task<>()>> reads;
    ForEachFieldFile(level, [&]<class Root>(std::type_identity<Root>, const char*, const std::string& name) {
        reads.emplace_back([&resources, &catalogue, level, reading, name, files] {
            return ReadFieldFile<Root>(resources, catalogue, level, reading, name, files);
        });
    });
    for (const std::function<engine::Task<>()>& read : reads) {
        co_await read();
    }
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
            co_return co_await ReadFieldFiles(resources, catalogue, *level, Reading::Whole);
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
    co_return co_await ReadFieldFiles(resources, catalogue, *level, reading);
}

}  // namespace moraine
