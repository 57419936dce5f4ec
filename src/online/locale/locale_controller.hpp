#pragma once

#include "foundation/user/user_data_fwd.hpp"
#include "online/locale/locale_controller_base.hpp"

namespace engine {
class Platform;
}

namespace moraine {

template <class T>
class ILogger;
class IServerController;
class IUserController;
class StatisticLoadingController;

// The game's localisation: follows the user's language, picks one at start-up, and refreshes translations
// from the game server. Whoever changes the language refreshes the visible texts.
class LocaleController final : public LocaleControllerBase {
public:
    LocaleController(moraine::LocaleRequestController& localeRequestController,
                     IServerController& serverController, IUserController& userController,
                     StatisticLoadingController& statisticLoadingController,
                     ILogger<LocaleController>& logger, engine::Platform& platform,
                     engine::Catalogue& catalogue);

    // That of the user's language, or of CurrentLanguage before a user has loaded; 0 when it is not loaded.
    int LanguageIndex() const override;

    void SetStartLanguageFromPrefs();
    // The user's language, else the device's, else English.
    engine::Task<> SetStartCurrentLanguage();
    engine::Task<> SetStartLanguage(IUserData& userData, std::string language);

    std::filesystem::path LanguagesFolder() const override { return _languagesFolder; }
    bool IsLanguageDataDownloaded(const LanguageData& languageData) const override;
    void CheckFiles() override;
    // Strikes from the user's downloaded languages those that have no file.
    void CheckState();
    // Deletes every downloaded file.
    static void ClearLanguages(const engine::Platform& platform);

    // The whole refresh: asks the server, downloads, and reloads the current language.
    engine::Task<> UpdateLocale();
    engine::Task<bool> CheckUpdate() override;
    // Downloads nothing, and gives true, unless the latest CheckUpdate found something.
    engine::Task<bool> DownloadLanguageAsync(std::string languageCode) override;
    engine::Task<bool> DownloadAndLoadLanguageAsync(std::string languageCode) override;
    engine::Task<bool> DownloadLanguages();
    engine::Task<> UpdateLanguages();
    engine::Task<> AfterGameUpdate();
    void ClearAllFiles();
    void ResetVersion();

private:
    moraine::LocaleRequestController& LocaleRequestController() const override {
        return _localeRequestController;
    }
    void LocaleLogInfo(const std::string&) const override {}
    void LocaleLogWarning(const std::string&) const override {}
    // A file or a download that fails gives way to the built-in texts, so the game plays on: a warning.
    void LocaleLogError(const std::string& log) const override;

    IUserData& User() const;
    engine::Task<bool> DownloadAll(std::vector<std::string> languageCodes);

    mutable int _languageIndex = 0;
    mutable std::string _currentLanguage;  // the user's language for which _languageIndex holds
    moraine::LocaleRequestController& _localeRequestController;
    IServerController& _serverController;
    IUserController& _userController;
    StatisticLoadingController& _statisticLoadingController;
    ILogger<LocaleController>& _logger;
    engine::Platform& _platform;
    std::filesystem::path _languagesFolder;
    bool _hasUpdate = false;
};

}  // namespace moraine
