#include "foundation/user/user_controller.hpp"

#include <array>
#include <stdexcept>

#include "analytics/statistic_data_access.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/core/player_message.hpp"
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

// Every save that the game writes holds these: the version that made it, the player's identifiers and the
// progress. One that lacks any of them, though it reads, is no save of this game.
constexpr std::array SavedMembers{"Version", "StatisticData", "GameData"};

// Whether the save is on the disk. A folder that was not synced leaves it there, so the second copy follows.
bool WriteOrLog(const SaveFile& file, const std::string& state, ILogger<>& logger) {
    try {
        file.Write(state);
    } catch (const engine::FolderNotSynced& error) {
        logger.LogWarn(
            fmt::format("The save was written, but a power cut may still undo it: {}", error.what()));
    } catch (const std::exception& error) {
        logger.LogError(fmt::format("The save was not written: {}", error.what()));
        return false;
    }
    try {
        file.WriteBackup(state);
    } catch (const engine::FolderNotSynced& error) {
        logger.LogWarn(fmt::format(
            "The save's second copy was written, but a power cut may still undo it: {}", error.what()));
    } catch (const std::exception& error) {
        logger.LogError(fmt::format("The save was written, but not its second copy: {}", error.what()));
    }
    return true;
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

// One of the save's two files, as it was found.
struct UserController::StoredFile {
    std::filesystem::path Path;
    std::optional<std::string> Bytes;      // none: there is no such file
    std::optional<engine::Json> Document;  // none: none, or a damaged one
    std::string Damage;
    std::vector<std::string> Misfits;  // values that keep their defaults

    bool IsWhole() const { return Document && Misfits.empty(); }
};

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
    _stored = ReadUser();
}

void UserController::OnModelLoaded(const ISystemModel& systemModel) {
    _user->GameData.Update(systemModel);
}

void UserController::LoadState() {
    // First, whether or not a new user is made: it also gives a stored user what the save lacks.
    std::unique_ptr<IUserData> fresh = ReadTemplate();
    _logger.Log("State Path: " + _stateFile.Path().string());
    if (const std::optional<engine::Json> stored = std::exchange(_stored, std::nullopt)) {
        ReplaceUser(LoadStored(*stored, fresh ? std::move(fresh) : MakeUser()));
    } else {
        ReplaceUser(CreateUser(std::move(fresh)));
    }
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
    // A save that failed is tried once more, so that what the player did is kept if the disk has recovered.
    if (std::exchange(_needSave, false) || _unsaved) {
        // An earlier write may still be under way, and must not finish after this one.
        engine::WaitForWorkers();
        _unsaved = !WriteOrLog(_stateFile, StateText(), _logger);
    }
}

std::filesystem::path UserController::GetSaveFilesPath() const {
    return _platform.FilesPath();
}

void UserController::ClearState() {
    // First, so that a wipe cut short never brings an older save back.
    engine::Guarded([this] { std::filesystem::remove(_stateFile.BackupPath()); });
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
        [&](std::string_view text, const std::string& fileName) {
            engine::JsonContext context(fileName);
            user = ParseUser(text, fileName, context);
        },
        [this](std::string_view text, const std::string& fileName) {
            engine::JsonContext context(fileName);
            RequireSound(ProblemsOfNewUser(*ParseUser(text, fileName, context)), fileName);
        });
    return user;
}

void UserController::ReplaceUser(std::unique_ptr<IUserData> user) {
    if (_user) {
        _replacedUsers.push_back(std::move(_user));
    }
    _user = std::move(user);
}

std::unique_ptr<IUserData> UserController::ParseUser(std::string_view text, std::string_view fileName,
                                                     engine::JsonContext& context) const {
    std::unique_ptr<IUserData> user = MakeUser();
    user->Read(engine::Json::Parse(text, fileName), context);
    return user;
}

// The save, else its second copy. What is not loaded as it stands is kept aside, since the next write
// replaces it.
std::optional<engine::Json> UserController::ReadUser() {
    StoredFile current = Examine(_stateFile.Path());
    if (current.IsWhole()) {
        return std::move(current.Document);
    }
    StoredFile backup = Examine(_stateFile.BackupPath());
    StoredFile* loaded = backup.IsWhole()   ? &backup
                         : current.Document ? &current
                         : backup.Document  ? &backup
                                            : nullptr;
    for (StoredFile* file : {&current, &backup}) {
        if (file->Bytes && !file->IsWhole()) {
            PutAside(*file, file == loaded);
        }
    }
    if (loaded == &backup) {
        _logger.LogWarn("The save is read from its second copy " + backup.Path.string());
    }
    return loaded ? std::move(loaded->Document) : std::nullopt;
}

UserController::StoredFile UserController::Examine(const std::filesystem::path& path) const {
    StoredFile file{.Path = path};
    try {
        file.Bytes = SaveFile::Read(path);
    } catch (const std::exception& error) {
        throw engine::PlayerMessage(fmt::format(
            "The save cannot be read, so the game stops and leaves it as it is. Check the disk and the "
            "file's rights, then start again ({})",
            error.what()));
    }
    if (!file.Bytes) {
        return file;
    }
    try {
        const std::string name = path.filename().string();
        // The game never writes a key twice, so a second one is an edit that would silently win.
        engine::Json document = engine::Json::Parse(*file.Bytes, name, engine::Json::EqualKeys::Refused);
        for (const char* member : SavedMembers) {
            if (document.IsObject() && document.FindIgnoreCase(member) == nullptr) {
                throw engine::DataError(
                    fmt::format("{}: it has no {}, so it is no save of this game", name, member));
            }
        }
        engine::JsonContext context(name, engine::JsonContext::Misfit::KeepDefault);
        MakeUser()->Read(document, context);
        file.Document = std::move(document);
        file.Misfits = context.Notes();
    } catch (const std::exception& error) {
        file.Damage = error.what();
    }
    return file;
}

void UserController::PutAside(const StoredFile& file, bool loaded) {
    for (const std::string& misfit : file.Misfits) {
        _logger.LogError(misfit);
    }
    const std::string name = file.Path.filename().string();
    const std::string what = file.Document
                                 ? fmt::format("The save {} has values that do not fit (above)", name)
                                 : fmt::format("The save {} is damaged ({})", name, file.Damage);
    try {
        const engine::Aside aside = _stateFile.KeepAside(file.Path, *file.Bytes, loaded);
        const char* how = loaded         ? "a copy of it is kept as"
                          : aside.Copied ? "it cannot be renamed, so a copy of it is kept as"
                                         : "it is kept as";
        _logger.LogError(fmt::format("{}; {} {}", what, how, aside.Path.filename().string()));
    } catch (const std::exception& error) {
        _logger.LogError(fmt::format("{}, and cannot be kept aside; it is not written over until it is: {}",
                                     what, error.what()));
    }
}

// Read over a new user's values, so that a record or a value that does not fit keeps that, and the rest
// of the save stays. The notes were logged when the file was examined.
std::unique_ptr<IUserData> UserController::LoadStored(const engine::Json& stored,
                                                      std::unique_ptr<IUserData> user) {
    engine::JsonContext context(StateFileName, engine::JsonContext::Misfit::KeepDefault);
    context.ListRecords();
    user->Read(stored, context);
    _loaded = stored;
    _loadedRecords = context.Records();
    _loadedUnknownKeys = context.UnknownKeys();
    user->StateValidated = false;
    if (VersionOrigin::VersionChanged(user->Version)) {
        user->StateNeedValidate = true;
        SoftUpdateController::DropSoftUpdate(_platform.Prefs());
    }
    // Identifiers that did not fit are lost, and the A/B slots and the statistics need them.
    for (std::string* id : {&user->StatisticData.UserId, &user->StatisticData.deviceId}) {
        if (id->empty()) {
            *id = engine::NewGuid();
            _logger.LogWarn("The save has lost an identifier of the user; it gets a new one");
        }
    }
    return user;
}

std::unique_ptr<IUserData> UserController::CreateUser(std::unique_ptr<IUserData> user) const {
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

std::string UserController::StateText() const {
    engine::Json state = _user->Write();
    engine::KeepUnknownMembers(_loaded, _loadedRecords, _loadedUnknownKeys, state);
    return state.Dump();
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
        _unsaved = !co_await SaveUser();
        _logger.Log("saving end");
        if (_unsaved) {
            SaveFailed.Raise();
        }
    }
}

engine::Task<bool> UserController::SaveUser() {
    return engine::RunOnWorker([file = _stateFile, state = StateText(), &logger = _logger] {
        return WriteOrLog(file, state, logger);
    });
}

}  // namespace moraine
