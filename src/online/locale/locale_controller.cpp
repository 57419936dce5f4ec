/*
 * Ties the term table of the base class to the user, the device's preferences and the game server.
 * At start-up a language is chosen and loaded, and it becomes current only if the load succeeds. A
 * refresh runs in a fixed order: CheckUpdate sets _hasUpdate, which lets DownloadLanguageAsync
 * through, and then the files are fetched and the current language is loaded again. The user's
 * data holds the list of languages to refresh and the time of the last full success, and most of
 * the methods here need a loaded user.
 */
#include "online/locale/locale_controller.hpp"

#include <algorithm>

#include "analytics/statistic_loading_controller.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/requests/locale_request_controller.hpp"
#include "online/server/i_server_controller.hpp"

namespace moraine {
namespace {

namespace fs = std::filesystem;

constexpr const char* LanguagesFolderName = "languages";

// None when the folder cannot be listed.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        // On an error is_directory gives false, so an entry whose type cannot be read is listed as
        // a file.
        if (!entry.is_directory(ignored)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

}  // namespace

LocaleController::LocaleController(moraine::LocaleRequestController& localeRequestController,
                                   IServerController& serverController, IUserController& userController,
                                   StatisticLoadingController& statisticLoadingController,
                                   ILogger<LocaleController>& logger, engine::Platform& platform,
                                   engine::Catalogue& catalogue)
    : LocaleControllerBase(catalogue),
      _localeRequestController(localeRequestController),
      _serverController(serverController),
      _userController(userController),
      _statisticLoadingController(statisticLoadingController),
      _logger(logger),
      _platform(platform),
      _languagesFolder(platform.FilesPath() / LanguagesFolderName) {
    // Needs _languagesFolder, set just above, and LanguagesData, filled by the base constructor.
    // The class is final, so the virtual calls made from here reach its own overrides.
    CheckFiles();
}

// Runs for each text that is looked up, so the position is cached with the language it was found
// for, and a change of the user's language makes the cache miss. A language that is not in the
// table is not cached: the answer is 0 for now, and a later call finds the position once the
// language has loaded.
int LocaleController::LanguageIndex() const {
    const IUserData* user = _userController.User();
    if (user && !_currentLanguage.empty() && _currentLanguage == user->CurrentLanguage()) {
        return _languageIndex;
    }
    const auto code = GetLanguageCode(user ? user->CurrentLanguage() : CurrentLanguage);
    const int position = code ? GetLanguageIndex(*code) : -1;
    if (position < 0) {
        return 0;
    }
    if (user) {
        _languageIndex = position;
        _currentLanguage = user->CurrentLanguage();
    }
    return position;
}

// Sets the name alone and loads no texts. The preference is the one that SetStartLanguage writes.
void LocaleController::SetStartLanguageFromPrefs() {
    if (std::string language = _platform.Prefs().GetString(UserData::LanguagePrefName);
        HasLanguage(language)) {
        CurrentLanguage = std::move(language);
    }
}

engine::Task<> LocaleController::SetStartCurrentLanguage() {
    std::string language = _platform.SystemLanguage();
    _logger.Log("System language: " + language);
    if (!User().CurrentLanguage().empty()) {
        language = User().CurrentLanguage();
    }
    co_await SetStartLanguage(User(), HasLanguage(language) ? language : "English");
}

// The load comes first: if the code is unknown, or neither the stored file nor the built-in texts
// can be read, CurrentLanguage, the user and the preference all keep their old values.
engine::Task<> LocaleController::SetStartLanguage(IUserData& userData, std::string language) {
    const auto code = GetLanguageCode(language);
    if (code && co_await LoadLanguageAsync(*code)) {
        CurrentLanguage = language;
        userData.SetCurrentLanguage(language);
        _platform.Prefs().SetString(UserData::LanguagePrefName, language);
    }
}

bool LocaleController::IsLanguageDataDownloaded(const LanguageData& languageData) const {
    for (const fs::path& file : FilesIn(_languagesFolder)) {
        const std::string name = file.filename().string();
        // The name is searched up to its first dot, so "ja.bytes" counts for the code "ja".
        // Without a dot, the whole name is searched.
        if (name.substr(0, name.find('.')).find(languageData.Code) != std::string::npos) {
            LocaleLogInfo(languageData.Code + " exist");
            return true;
        }
    }
    return false;
}

// Adds marks but removes none; ClearAllFiles is what empties them.
void LocaleController::CheckFiles() {
    CheckFolder();
    for (const LanguageData& entry : LanguagesData) {
        if (IsLanguageDataDownloaded(entry)) {
            MarkDownloaded(entry.Name);
        }
    }
}

// Goes by the marks in DownloadedLanguages, not by the disk, so CheckFiles or a download must have
// set them before. A code that the language list does not know is struck too.
void LocaleController::CheckState() {
    std::erase_if(User().LanguagesData.Languages, [this](const std::string& code) {
        const auto name = GetLanguageByCode(code);
        return !name || !IsMarkedDownloaded(*name);
    });
}

void LocaleController::ClearLanguages(const engine::Platform& platform) {
    // The paths are gathered before the first removal, so the folder is not changed while it is
    // being walked. Each file has its own try, and one that cannot be deleted does not keep the
    // others.
    for (const fs::path& file : FilesIn(platform.FilesPath() / LanguagesFolderName)) {
        try {
            fs::remove(file);
        } catch (const fs::filesystem_error& error) {
            engine::Log::Info(error.what());
        }
    }
}

engine::Task<> LocaleController::UpdateLocale() {
    if (co_await _serverController.CheckInternetAsync() && co_await CheckUpdate()) {
        LocaleLogInfo("start update locale");
        co_await UpdateLanguages();
        co_await LoadLanguages();
        LocaleLogInfo("end update locale");
    }
}

// User() is called inside the try, so a missing user is logged and gives false, as a failed
// request does.
engine::Task<bool> LocaleController::CheckUpdate() {
    try {
        _statisticLoadingController.SendLoadingEventByMode("localeCheckUpdate");
        _hasUpdate = co_await _localeRequestController.HasUpdate("en", User().LanguagesData.LastUpdate);
        co_return _hasUpdate;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
    co_return false;
}

engine::Task<bool> LocaleController::DownloadLanguageAsync(std::string languageCode) {
    if (!_hasUpdate) {
        co_return true;
    }
    _statisticLoadingController.SendLoadingEventByMode("StartLoadingLocale");
    const bool downloaded = co_await LocaleControllerBase::DownloadLanguageAsync(languageCode);
    _statisticLoadingController.SendLoadingEventByMode(downloaded ? "EndLoadingLocaleSuccess"
                                                                  : "EndLoadingLocaleFailed");
    // Also after a failure, so that the next update tries this language again.
    if (GetLanguageByCode(languageCode)) {
        ListExtensions::AddIfNotContains(User().LanguagesData.Languages, languageCode);
    }
    co_return downloaded;
}

// The result of the download is dropped on purpose: after a failure the older file or the built-in
// texts can still be loaded. The base version stops there instead.
engine::Task<bool> LocaleController::DownloadAndLoadLanguageAsync(std::string languageCode) {
    co_await DownloadLanguageAsync(languageCode);
    co_return co_await LoadLanguageAsync(languageCode);
}

engine::Task<bool> LocaleController::DownloadLanguages() {
    const IUserData* user = _userController.User();
    // False without a user, but true for an empty list, as there is nothing that could fail.
    co_return user&& co_await DownloadAll(user->LanguagesData.Languages);
}

// The codes are taken by value because DownloadLanguageAsync may add to the user's own list, which
// could invalidate a loop running over it. The results are read only after WhenAll, when every
// download is over.
engine::Task<bool> LocaleController::DownloadAll(std::vector<std::string> languageCodes) {
    std::vector<engine::Task<bool>> downloads;
    for (const std::string& code : languageCodes) {
        downloads.push_back(DownloadLanguageAsync(code));
    }
    co_await engine::WhenAll(downloads);
    co_return std::ranges::all_of(downloads, &engine::Task<bool>::Result);
}

engine::Task<> LocaleController::UpdateLanguages() {
    try {
        std::vector<std::string> codes = User().LanguagesData.Languages;
        if (codes.empty()) {
            codes.emplace_back("en");
        }
        // The time moves on only when all languages succeeded. If one of three fails, LastUpdate
        // stays as it was, and the next CheckUpdate asks the server about the same period again.
        if (co_await DownloadAll(codes)) {
            User().LanguagesData.LastUpdate = _serverController.GetServerTimeInSeconds().ServerTime;
        }
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
}

// The old files go first, and ResetVersion makes the next CheckUpdate ask from time 0. The new
// LocaleVersion is recorded at the end whether or not the downloads succeeded. Without a user,
// ResetVersion throws after the files are gone.
engine::Task<> LocaleController::AfterGameUpdate() {
    ClearAllFiles();
    ResetVersion();
    LocaleLogInfo("Start after game update");
    if (co_await DownloadLanguages()) {
        co_await LoadLanguages();
        LocaleLogInfo("End after game update");
    }
    User().LanguagesData.LocaleVersion = VersionOrigin::GetReleaseVersion();
}

// Drops the lists and the files, while the texts already merged into LanguageSource stay usable.
// The folder itself goes too; CheckFolder makes it again before the next load or download.
void LocaleController::ClearAllFiles() {
    DownloadedLanguages.clear();
    LoadedLanguages.clear();
    fs::remove_all(_languagesFolder);
}

void LocaleController::ResetVersion() {
    User().LanguagesData.LastUpdate = 0;
}

void LocaleController::LocaleLogError(const std::string& log) const {
    _logger.LogWarn(log);
}

// Inside CheckUpdate and UpdateLanguages the exception ends as a log line; from methods without a
// try, such as CheckState, it reaches the caller.
IUserData& LocaleController::User() const {
    IUserData* user = _userController.User();
    if (!user) {
        throw std::logic_error("The user has not loaded yet");
    }
    return *user;
}

}  // namespace moraine
