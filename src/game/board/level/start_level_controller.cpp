#include "game/board/level/start_level_controller.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include <boost/algorithm/string/erase.hpp>
#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/file.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/board/level/level_config.hpp"
#include "game/board/level/level_file.hpp"
#include "game/board/level/level_rules.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

namespace {

constexpr std::string_view Extension = ".json";

struct LevelFile {
    moraine::LevelConfig LevelConfig;
};
BOOST_DESCRIBE_STRUCT(LevelFile, (), (LevelConfig))

// The address of a shipped level or field file.
std::string LevelAddress(const std::string& fileName) {
    return "Levels/" + boost::erase_last_copy(fileName, std::string(Extension));
}

bool HasExtension(std::string_view name) {
    return name.size() >= Extension.size() &&
           engine::EqualsIgnoreCase(name.substr(name.size() - Extension.size()), Extension);
}

}  // namespace

StartLevelController::StartLevelController(IResourceManager& resourceManager, IUserController& userController,
                                           ABTestController& abTestController, engine::Catalogue& catalogue,
                                           ILogger<StartLevelController>& logger)
    : _resourceManager(resourceManager),
      _userController(userController),
      _abTestController(abTestController),
      _catalogue(catalogue),
      _logger(logger) {}

engine::Task<bool> StartLevelController::LoadNextLevel() {
    const LocationData location = _userController.User()->GameData.CurrentLocation();
    _logger.Log(fmt::format("Try to load next level : currentLevel = {0} levelName = {0} levelQuantity = {1}",
                            location.Index, location.Quantity));
    std::string levelURL;
    HasDiffusionLevel(levelURL, std::to_string(location.Index));
    const std::optional<std::string> found = co_await FindLevelFile(levelURL, location.Index);
    _loadedLevel = levelURL;
    if (!found) {
        throw engine::DataError(fmt::format("There is no level file '{}'", levelURL));
    }
    const std::optional<std::optional<LevelConfig>> config =
        co_await ReadSoundLevelFile<std::optional<LevelConfig>>(
            _resourceManager, *found,
            [](const std::string& text) -> std::optional<LevelConfig> {
                const auto file = engine::ParseJson<std::optional<LevelFile>>(text, "level file");
                return file ? std::optional(file->LevelConfig) : std::nullopt;
            },
            [this](const std::optional<LevelConfig>& read) {
                if (!read) {
                    return ContentProblems{"it holds no level"};
                }
                ContentProblems problems = ProblemsOf(*read);
                std::ranges::move(MissingTemplatesOf(*read, _catalogue), std::back_inserter(problems));
                const auto exists = [this](const std::string& name) {
                    return _resourceManager.HasSoftUpdateFile(name) ||
                           _catalogue.Contains(engine::AssetKind::Text, LevelAddress(name));
                };
                std::ranges::move(MissingFilesOf(*read, exists), std::back_inserter(problems));
                return problems;
            });
    if (!config) {
        throw engine::DataError(fmt::format("There is no level file '{}'", *found));
    }
    _userController.User()->LevelData = *config ? MakeLevelData(**config) : nullptr;
    _logger.Log("Level loaded");
    co_return true;
}

engine::Task<std::optional<std::string>> StartLevelController::GetLevelSource(std::string levelURL,
                                                                              int nextLevel) {
    const std::optional<std::string> found = co_await FindLevelFile(levelURL, nextLevel);
    if (!found) {
        co_return std::nullopt;
    }
    co_return co_await _resourceManager.GetLevelDataAsync(*found);
}

engine::Task<std::optional<std::string>> StartLevelController::FindLevelFile(std::string levelURL,
                                                                             int nextLevel) {
    bool exists = (co_await _resourceManager.GetLevelDataAsync(levelURL)).has_value();
    while (!exists && levelURL.find('_') != std::string::npos) {
        levelURL.replace(levelURL.rfind('_'), std::string::npos, Extension);
        exists = (co_await _resourceManager.GetLevelDataAsync(levelURL)).has_value();
    }
    if (!exists) {
        levelURL = fmt::format("{}{}", nextLevel, Extension);
        exists = (co_await _resourceManager.GetLevelDataAsync(levelURL)).has_value();
    }
    co_return exists ? std::optional(levelURL) : std::nullopt;
}

std::shared_ptr<ILevelData> StartLevelController::GetLevelData(const std::string& levelSource) {
    const auto file = engine::ParseJson<std::optional<LevelFile>>(levelSource, "level file");
    return file ? MakeLevelData(file->LevelConfig) : nullptr;
}

void StartLevelController::CheckABTest(std::string& levelURL, const std::string& levelName) const {
    levelURL = levelName + _abTestController.GetConfigPostfix("levels");
}

void StartLevelController::HasDiffusionLevel(std::string& levelURL, const std::string& levelName) const {
    CheckABTest(levelURL, levelName);
    levelURL += Extension;
}

engine::Task<bool> StartLevelController::TryLoadLevelByNameOrPath(std::string levelName) {
    if (!HasExtension(levelName)) {
        levelName += Extension;
    }
    std::optional<std::string> source;
    if (std::filesystem::path(levelName).is_absolute()) {
        source = ReadLevelFile(levelName);
    } else {
        source = co_await _resourceManager.GetLevelDataAsync(levelName);
        if (!source) {
            _logger.LogError(fmt::format("Can't find build-in level '{}'", levelName));
        }
    }
    if (!source) {
        co_return false;
    }
    try {
        _userController.User()->LevelData = GetLevelData(*source);
    } catch (const std::exception& error) {
        _logger.LogError(fmt::format("Can't parse level file '{}'. {}", levelName, error.what()));
        co_return false;
    }
    co_return true;
}

std::optional<std::string> StartLevelController::ReadLevelFile(const std::string& path) const {
    try {
        std::optional<std::string> text = engine::ReadFileIfExists(path);
        if (!text) {
            _logger.LogError(fmt::format("Can't find level file '{}'", path));
        }
        return text;
    } catch (const std::exception& error) {
        _logger.LogError(fmt::format("Can't read level file '{}'. {}", path, error.what()));
        return std::nullopt;
    }
}

}  // namespace moraine
