/*
 * Finds the level file of a location, reads it and leaves the result in the user data. The name is
 * built from the location's index and the A/B test's postfix, and `FindLevelFile` falls back from
 * it to simpler names. `LoadNextLevel` remembers a file that fails to be read, which makes
 * `HasLevel` deny that location, and then asks for the current location again.
 * `TryLoadLevelByNameOrPath` is a second way in, which takes the name as given and tries no
 * fallback.
 */
#include "game/board/level/start_level_controller.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "engine/assets/catalogue.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/file.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/level/level_config.hpp"
#include "game/board/level/level_files.hpp"
#include "game/progression/location_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

namespace {

constexpr std::string_view Extension = ".json";

// Ignores case, so "x.JSON" counts. The size check comes first because for a shorter name the
// subtraction would wrap around and `substr` would throw.
bool HasExtension(std::string_view name) {
    return name.size() >= Extension.size() &&
           engine::EqualsIgnoreCase(name.substr(name.size() - Extension.size()), Extension);
}

}  // namespace

StartLevelController::StartLevelController(IResourceManager& resourceManager, IUserController& userController,
                                           ABTestController& abTestController,
                                           LocationController& locationController,
                                           engine::Catalogue& catalogue,
                                           ILogger<StartLevelController>& logger)
    : _resourceManager(resourceManager),
      _userController(userController),
      _abTestController(abTestController),
      _locationController(locationController),
      _catalogue(catalogue),
      _logger(logger) {}

engine::Task<bool> StartLevelController::LoadNextLevel() {
    std::shared_ptr<const LevelFiles> files;
    // Each pass asks for the current location afresh. The loop ends when a file has been read or
    // when an exception leaves it.
    for (bool read = false; !read;) {
        const LocationData location = _locationController.CurrentLocation();
        _logger.Log(
            fmt::format("Try to load next level : currentLevel = {0} levelName = {0} levelQuantity = {1}",
                        location.Index, location.Quantity));
        std::string levelURL;
        HasDiffusionLevel(levelURL, std::to_string(location.Index));
        const std::optional<std::string> found = FindLevelFile(levelURL, location.Index);
        // Set before the check below, so that `LoadedLevel` tells the name even when no file was
        // found.
        _loadedLevel = levelURL;
        if (!found) {
            // Thrown outside the `try`, so a missing file ends the call at once instead of moving
            // on to the location before it.
            throw engine::DataError(fmt::format("There is no level file '{}'", levelURL));
        }
        try {
            files = co_await ReadLevelFiles(_resourceManager, _catalogue, *found);
            read = true;
        } catch (const std::exception& error) {
            // A location whose level cannot be read, such as an update's own that is refused and has no
            // shipped copy, is never current again in this game: the player goes on from the one before
            // it. When there is none before it, the failure is the caller's, and the level is tried again
            // at the next PLAY.
            if (!_locationController.CanPlayBefore(location)) {
                throw;
            }
            // The name that was found, not the one that was asked for, since `HasLevel` looks up
            // the found name as well.
            _unreadable.insert(*found);
            _logger.LogError(fmt::format("The level '{}' cannot be played: {}", *found, error.what()));
        }
    }
    std::shared_ptr<MoraineLevelData> levelData;
    // When the read gives a null pointer, null is stored below, so that the level loaded before
    // does not stay in the user data.
    if (files) {
        levelData = std::make_shared<MoraineLevelData>();
        // The config is copied, so changes to it do not reach the files' record, which is const
        // and stays shared.
        levelData->LevelConfig = files->Level;
        levelData->Files = files;
    }
    _userController.User()->LevelData = levelData;
    _logger.Log("Level loaded");
    co_return true;
}

// Goes through the same names as `LoadNextLevel`, so that both speak of the same file.
bool StartLevelController::HasLevel(int locationIndex) const {
    std::string levelURL;
    HasDiffusionLevel(levelURL, std::to_string(locationIndex));
    const std::optional<std::string> found = FindLevelFile(levelURL, locationIndex);
    return found && !_unreadable.contains(*found);
}

engine::Task<std::optional<std::string>> StartLevelController::GetLevelSource(std::string levelURL,
                                                                              int nextLevel) {
    const std::optional<std::string> found = FindLevelFile(levelURL, nextLevel);
    if (!found) {
        co_return std::nullopt;
    }
    co_return co_await _resourceManager.GetLevelDataAsync(*found);
}

// Cuts from the last underscore to the end, extension included, and puts the extension back:
// "3_a_b.json" is followed by "3_a.json" and "3.json". Each cut removes an underscore, so the loop
// ends. The plain index comes last, which matters when the name's stem is something other than the
// index.
std::optional<std::string> StartLevelController::FindLevelFile(std::string levelURL, int nextLevel) const {
    bool exists = _resourceManager.HasLevelData(levelURL);
    while (!exists && levelURL.find('_') != std::string::npos) {
        levelURL.replace(levelURL.rfind('_'), std::string::npos, Extension);
        exists = _resourceManager.HasLevelData(levelURL);
    }
    if (!exists) {
        levelURL = fmt::format("{}{}", nextLevel, Extension);
        exists = _resourceManager.HasLevelData(levelURL);
    }
    return exists ? std::optional(levelURL) : std::nullopt;
}

std::shared_ptr<ILevelData> StartLevelController::GetLevelData(const std::string& levelSource) {
    const std::optional<LevelConfig> config = ParseLevelFile(levelSource, "level file");
    return config ? MakeLevelData(*config) : nullptr;
}

// The postfix has to go in before the extension, because `FindLevelFile` cuts names from an
// underscore onwards and adds the extension again.
void StartLevelController::CheckABTest(std::string& levelURL, const std::string& levelName) const {
    levelURL = levelName + _abTestController.GetConfigPostfix("levels");
}

// Builds the name and looks for no file: "3" with the postfix "_b" gives "3_b.json".
void StartLevelController::HasDiffusionLevel(std::string& levelURL, const std::string& levelName) const {
    CheckABTest(levelURL, levelName);
    levelURL += Extension;
}

// The name is taken by value because it is still needed after the `co_await`, when a caller's
// string might be gone.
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
        // A parse that throws does so before the assignment, so the level that was there stays.
        // The JSON literal null does replace it, with null.
        _userController.User()->LevelData = GetLevelData(*source);
    } catch (const std::exception& error) {
        _logger.LogError(fmt::format("Can't parse level file '{}'. {}", levelName, error.what()));
        co_return false;
    }
    co_return true;
}

// A missing file and a failed read both give nothing, each with its own log line, so the caller
// has just one case to handle.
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
