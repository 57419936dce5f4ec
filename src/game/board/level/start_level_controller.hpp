#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "foundation/logger.hpp"
#include "foundation/user/level_data.hpp"

namespace engine {
class Catalogue;
}

namespace moraine {

class ABTestController;
class IResourceManager;
class IUserController;
class LocationController;

// Reads the level file of the player's current location, with the files that it names, into the user data,
// where the core scene finds it.
class StartLevelController : public engine::Scope {
public:
    StartLevelController(IResourceManager& resourceManager, IUserController& userController,
                         ABTestController& abTestController, LocationController& locationController,
                         engine::Catalogue& catalogue, ILogger<StartLevelController>& logger);

    // Fails, and changes nothing, when the file is missing or the shipped one is malformed.
    engine::Task<bool> LoadNextLevel();
    // Whether the location of that index has a level file, under any of the names that are tried, that has
    // not failed to be read.
    bool HasLevel(int locationIndex) const;
    // Drops the name's postfixes one by one until a file is found.
    engine::Task<std::optional<std::string>> GetLevelSource(std::string levelURL, int nextLevel);
    // Null for the JSON literal null.
    static std::shared_ptr<ILevelData> GetLevelData(const std::string& levelSource);
    void CheckABTest(std::string& levelURL, const std::string& levelName) const;
    void HasDiffusionLevel(std::string& levelURL, const std::string& levelName) const;
    // A shipped level by its name, or any file by its absolute path. Failures are logged.
    engine::Task<bool> TryLoadLevelByNameOrPath(std::string levelName);

    // The name that was asked for last, even when a simpler one supplied the text.
    const std::string& LoadedLevel() const { return _loadedLevel; }

    engine::Event<> LevelLoading;
    engine::Event<> LevelLoaded;

private:
    // The name of the file that `GetLevelSource` reads.
    std::optional<std::string> FindLevelFile(std::string levelURL, int nextLevel) const;
    std::optional<std::string> ReadLevelFile(const std::string& path) const;

    IResourceManager& _resourceManager;
    IUserController& _userController;
    ABTestController& _abTestController;
    LocationController& _locationController;
    engine::Catalogue& _catalogue;
    ILogger<StartLevelController>& _logger;
    std::string _loadedLevel;
    std::set<std::string> _unreadable;  // level files that failed to be read in this game
};

}  // namespace moraine
