#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/container.hpp"
#include "foundation/config/config_source.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/logger.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/save_file.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class StatisticDataAccess;

// Loads the user from "state.json", or makes a new one from the template, and writes it off the main thread.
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

protected:
    virtual std::unique_ptr<IUserData> MakeUser() const;
    // The default save; null when there is none.
    std::unique_ptr<IUserData> ReadTemplate() const;
    // Services may still point into the old tree, so it is kept.
    void ReplaceUser(std::unique_ptr<IUserData> user);

private:
    std::unique_ptr<IUserData> ParseUser(std::string_view text, std::string_view fileName) const;
    std::unique_ptr<IUserData> ReadUser();
    std::unique_ptr<IUserData> CreateUser() const;
    void UserDataChangeHandler();
    engine::Task<> SaveWhileNeeded(bool addDelay);
    engine::Task<> SaveUser();

    ConfigSource _source;
    engine::Lazy<StatisticDataAccess> _statisticDataAccess;
    engine::Platform& _platform;
    ILogger<IUserController>& _logger;
    SaveFile _stateFile;
    std::unique_ptr<IUserData> _user;
    std::vector<std::unique_ptr<IUserData>> _replacedUsers;
    std::vector<IOnUserInitialize*> _initializers;
    bool _needSave = false;  // a request is not in any snapshot yet
    engine::Task<> _saving;
};

}  // namespace moraine
