#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.hpp"
#include "engine/core/event.hpp"
#include "engine/data/json.hpp"
#include "foundation/config/config_source.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/logger.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/save_file.hpp"

namespace engine {
class JsonContext;
class Platform;
}  // namespace engine

namespace moraine {

class StatisticDataAccess;

// Loads the user from "state.json", or from its second copy, or makes a new one from the template, and writes
// it off the main thread. The save is read when the container initialises, before any screen, so that one
// that cannot be read stops the game at once, as an unwritable data folder does, and stays as it is.
class UserController : public engine::Scope,
                       public engine::IInitializable,
                       public IOnSystemModelLoaded,
                       public IUserController,
                       public engine::IDisposable {
public:
    UserController(IResourceManager& resourceManager,
                   engine::Lazy<ISoftUpdateController> softUpdateController,
                   engine::Lazy<StatisticDataAccess> statisticDataAccess, engine::Platform& platform,
                   ILogger<IUserController>& logger);
    ~UserController() override;

    // Reads the save; throws when it cannot be read.
    void Initialize() override;
    void OnModelLoaded(const ISystemModel& systemModel) override;
    engine::Task<> SaveUserData(bool sendServer = true, bool addDelay = true) override;
    void LoadState() override;
    IUserData* User() const override { return _user.get(); }
    void AddOnLoadState(IOnUserInitialize& onUserInitialize) override;
    // Finishes a save that has been requested; starts none.
    void Dispose() override;

    std::filesystem::path GetSaveFilesPath() const;
    SaveFile& StateFile() { return _stateFile; }
    // Wipes the save, the downloads and the preferences. The user in memory stays as it is.
    void ClearState();

    // A save was given up and the disk holds older progress; the next save, or the end of the game, tries
    // again.
    engine::Event<> SaveFailed;
    bool Unsaved() const { return _unsaved; }

protected:
    virtual std::unique_ptr<IUserData> MakeUser() const;
    // The default save; null when there is none.
    std::unique_ptr<IUserData> ReadTemplate() const;
    // Services may still point into the old tree, so it is kept.
    void ReplaceUser(std::unique_ptr<IUserData> user);

private:
    struct StoredFile;

    std::unique_ptr<IUserData> ParseUser(std::string_view text, std::string_view fileName,
                                         engine::JsonContext& context) const;
    std::optional<engine::Json> ReadUser();
    StoredFile Examine(const std::filesystem::path& path) const;
    // `loaded`: the user comes from this file, so it stays where it is and a copy is kept.
    void PutAside(const StoredFile& file, bool loaded);
    // Remembers what of the save this version does not know, to write it back.
    std::unique_ptr<IUserData> LoadStored(const engine::Json& stored, std::unique_ptr<IUserData> user);
    // From the template; throws when there is none.
    std::unique_ptr<IUserData> CreateUser(std::unique_ptr<IUserData> user) const;
    // The user as the save holds it, with what a later version wrote kept.
    std::string StateText() const;
    void UserDataChangeHandler();
    engine::Task<> SaveWhileNeeded(bool addDelay);
    engine::Task<bool> SaveUser();

    ConfigSource _source;
    engine::Lazy<StatisticDataAccess> _statisticDataAccess;
    engine::Platform& _platform;
    ILogger<IUserController>& _logger;
    SaveFile _stateFile;
    std::optional<engine::Json> _stored;  // read, and not loaded yet
    engine::Json _loaded;                 // as it was read, with members of records that the tree lacks
    std::vector<engine::JsonPath> _loadedRecords;
    std::vector<engine::JsonPath> _loadedUnknownKeys;  // map entries that the tree has no key for
    std::unique_ptr<IUserData> _user;
    std::vector<std::unique_ptr<IUserData>> _replacedUsers;
    std::vector<IOnUserInitialize*> _initializers;
    bool _needSave = false;  // a request is not in any snapshot yet
    bool _unsaved = false;   // the last write was given up
    engine::Task<> _saving;
};

}  // namespace moraine
