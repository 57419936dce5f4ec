#include "foundation/user/user_controller.hpp"

#include <stdexcept>

#include "analytics/statistic_data_access.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/core/random.hpp"
#include "engine/core/worker.hpp"
#include "engine/data/binding.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/config/content_rules.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/locale/locale_controller.hpp"
#include "online/soft_update/soft_update_controller.hpp"

namespace moraine {
namespace {

constexpr const char* StateFileName = "state.json";
constexpr int ReadAttempts = 2;

void WriteOrLog(const SaveFile& file, const std::string& state, ILogger<>& logger) {
    try {
        file.Write(state);
    } catch (const std::exception& error) {
        logger.LogError(fmt::format("The save was not written: {}", error.what()));
    }
}

// Links are removed, never followed, and sub-folders are left alone.
void DeleteFilesIn(const std::filesystem::path& folder) {
    if (!is_directory(symlink_status(folder))) {
        return;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        engine::Guarded([&entry] {
            if (!is_directory(entry.symlink_status())) {
                std::filesystem::remove(entry.path());
            }
        });
    }
}

}  // namespace

UserController::UserController(IResourceManager& resourceManager,
                               engine::Lazy<ISoftUpdateController> softUpdateController,
                               engine::Lazy<StatisticDataAccess> statisticDataAccess,
                               engine::Platform& platform, ILogger<IUserController>& logger)
    : _source(resourceManager, softUpdateController),
      _statisticDataAccess(statisticDataAccess),
      _platform(platform),
      _logger(logger),
      _stateFile(GetSaveFilesPath() / StateFileName) {
    _logger.Log("user logger created");
}

UserController::~UserController() {
    Cancel();
}

void UserController::Initialize() {
    if (_statisticDataAccess.IsBound()) {
        _statisticDataAccess->SetUserController(*this);
    }
}

void UserController::OnModelLoaded(const ISystemModel& systemModel) {
    _user->GameData.Update(systemModel);
}

void UserController::LoadState() {
    _logger.Log("State Path: " + _stateFile.Path().string());
    std::unique_ptr<IUserData> stored = ReadUser();
    ReplaceUser(stored ? std::move(stored) : CreateUser());
    _user->Change.Subscribe(*this, &UserController::UserDataChangeHandler);
    for (IOnUserInitialize* initializer : std::exchange(_initializers, {})) {
        initializer->OnUserDataLoad(*_user);
    }
}

void UserController::AddOnLoadState(IOnUserInitialize& onUserInitialize) {
    if (_user) {
        onUserInitialize.OnUserDataLoad(*_user);
    } else {
        _initializers.push_back(&onUserInitialize);
    }
}

engine::Task<> UserController::SaveUserData(bool /*sendServer*/, bool addDelay) {
    _logger.Log("try save");
    // Before the load there is nothing to write, and the file must stay as it is.
    if (!_user) {
        return {};
    }
    _needSave = true;
    if (_saving.IsDone()) {
        _saving = SaveWhileNeeded(addDelay);
    }
    return engine::Follow(_saving);
}

void UserController::Dispose() {
    EndScope();
    if (std::exchange(_needSave, false)) {
        // An earlier write may still be under way, and must not finish after this one.
        engine::WaitForWorkers();
        WriteOrLog(_stateFile, _user->Write().Dump(), _logger);
    }
}

std::filesystem::path UserController::GetSaveFilesPath() const {
    return _platform.FilesPath();
}

void UserController::ClearState() {
    DeleteFilesIn(GetSaveFilesPath());
    LocaleController::ClearLanguages(_platform);
    _platform.Prefs().DeleteAll();
    engine::Catalogue& catalogue = engine::Catalogue::Current();
    for (const std::string& group : catalogue.Groups()) {
        if (catalogue.IsRemote(group)) {
            catalogue.ClearCache(group);
        }
    }
}

std::unique_ptr<IUserData> UserController::MakeUser() const {
    return std::make_unique<UserData>();
}

std::unique_ptr<IUserData> UserController::ReadTemplate() const {
    std::unique_ptr<IUserData> user;
    _source.ReadDataFile(
        StateFileName,
        [&](std::string_view text, const std::string& fileName) { user = ParseUser(text, fileName); },
        [this](std::string_view text, const std::string& fileName) {
            RequireSound(ProblemsOfNewUser(*ParseUser(text, fileName)), fileName);
        });
    return user;
}

void UserController::ReplaceUser(std::unique_ptr<IUserData> user) {
    if (_user) {
        _replacedUsers.push_back(std::move(_user));
    }
    _user = std::move(user);
}

std::unique_ptr<IUserData> UserController::ParseUser(std::string_view text, std::string_view fileName) const {
    std::unique_ptr<IUserData> user = MakeUser();
    engine::JsonContext context(fileName);
    user->Read(engine::Json::Parse(text, fileName), context);
    return user;
}

std::unique_ptr<IUserData> UserController::ReadUser() {
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        try {
            const std::optional<std::string> text = _stateFile.Read();
            if (!text) {
                return nullptr;
            }
            std::unique_ptr<IUserData> user = ParseUser(*text, StateFileName);
            user->StateValidated = false;
            if (VersionOrigin::VersionChanged(user->Version)) {
                user->StateNeedValidate = true;
                SoftUpdateController::DropSoftUpdate(_platform.Prefs());
            }
            return user;
        } catch (const std::exception& error) {
            engine::Log::Exception(error);
        }
    }
    _stateFile.MoveAside();
    return nullptr;
}

std::unique_ptr<IUserData> UserController::CreateUser() const {
    std::unique_ptr<IUserData> user = ReadTemplate();
    if (!user) {
        throw std::runtime_error("The default save is missing");
    }
    user->Version = VersionOrigin::GetIntAppVersion();
    user->LanguagesData.LocaleVersion = VersionOrigin::GetReleaseVersion();
    user->StatisticData.installVersion = user->Version;
    user->StatisticData.deviceId = engine::NewGuid();
    user->StatisticData.UserId = engine::NewGuid();
    user->StatisticData.installSoftVersion = SoftUpdateController::GetSoftUpdateVersion(_platform.Prefs());
    return user;
}

void UserController::UserDataChangeHandler() {
    SaveUserData(false, true);
}

// A request that comes after the snapshot was taken gets one more write.
engine::Task<> UserController::SaveWhileNeeded(bool addDelay) {
    if (addDelay) {
        co_await engine::NextFrame();
    }
    while (std::exchange(_needSave, false)) {
        _logger.Log("saving start");
        co_await SaveUser();
        _logger.Log("saving end");
    }
}

engine::Task<> UserController::SaveUser() {
    return engine::RunOnWorker([file = _stateFile, state = _user->Write().Dump(), &logger = _logger] {
        WriteOrLog(file, state, logger);
    });
}

}  // namespace moraine
