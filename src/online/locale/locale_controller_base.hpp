#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.hpp"
#include "online/locale/language_source.hpp"

namespace engine {
class Catalogue;
}

namespace moraine {

class LocaleRequestController;

// Turns terms into texts. Holds the base table, into which every language that is loaded is merged, from a
// downloaded file if there is a good one and from the built-in one otherwise.
class LocaleControllerBase : public engine::Scope {
public:
    virtual ~LocaleControllerBase() = default;

    // The current language's text, else the English one, else the term itself.
    std::string GetTranslation(std::string_view term) const;
    bool TryGetTranslation(std::string_view term, std::string& translation) const;
    virtual int LanguageIndex() const = 0;

    // By name or code, in any case.
    bool HasLanguage(std::string_view lang) const;
    // By exact name or code.
    std::optional<std::string> GetLanguageCode(std::string_view language) const;
    std::optional<std::string> GetLanguageByCode(std::string_view code) const;
    // The position in the base table, or -1.
    int GetLanguageIndex(std::string_view code) const;
    // The code of the language that CurrentLanguage names, else "en". Use GetLanguageCode(CurrentLanguage)
    // where it may hold a code already.
    std::string CurrentLanguageCode() const;

    // Throws when the built-in base table is missing or bad; the other loads report and give false.
    void LoadDefaultLanguage();
    engine::Task<bool> LoadLanguages();
    engine::Task<bool> LoadLanguageAsync(std::string languageCode);
    void LoadLanguage(const std::string& languageCode);
    void LoadSecondLanguage();
    bool TryLoadLanguageFromResources(const std::string& languageCode);
    // Throws when the bytes are no language file.
    bool DeserializeAndAddLanguage(const std::string& languageCode, const std::optional<std::string>& output);
    void AddNewLanguage(const LanguageData& languageData, const moraine::LanguageSource::Terms& terms);
    virtual void OnLoadLanguageFileNotFound(std::string_view languageCode);

    virtual engine::Task<bool> CheckUpdate() = 0;
    // Stores the file; it takes effect when the language is next loaded.
    virtual engine::Task<bool> DownloadLanguageAsync(std::string languageCode);
    virtual engine::Task<bool> DownloadAndLoadLanguageAsync(std::string languageCode);
    // These two block until the server has answered.
    void DownloadLanguage(const std::string& languageCode);
    void DownloadAndLoadLanguage(const std::string& languageCode);

    virtual std::filesystem::path LanguagesFolder() const = 0;
    // Throws for a code that the language list does not have.
    std::filesystem::path GetLanguageFilepath(const std::string& languageCode) const;
    virtual bool IsLanguageDataDownloaded(const LanguageData& languageData) const = 0;
    virtual void CheckFiles();
    void CheckFolder() const;
    std::optional<std::string> ReadFile(const std::filesystem::path& path) const;
    engine::Task<std::optional<std::string>> ReadFileAsync(std::filesystem::path path) const;
    bool SaveFile(const std::string& file, const std::filesystem::path& path) const;
    engine::Task<bool> SaveFileAsync(std::string file, std::filesystem::path path) const;

    moraine::LanguageSource LanguageSource;        // the base table
    std::vector<LanguageData> LanguagesData;       // the languages on offer
    std::vector<std::string> DownloadedLanguages;  // lower-case names
    std::vector<std::string> LoadedLanguages;      // codes of the built-in files that were loaded
    // A name when set at start-up, a code when set in the settings.
    std::string CurrentLanguage = "English";

protected:
    explicit LocaleControllerBase(engine::Catalogue& catalogue);

    virtual moraine::LocaleRequestController& LocaleRequestController() const = 0;
    virtual void LocaleLogInfo(const std::string& log) const = 0;
    virtual void LocaleLogWarning(const std::string& log) const = 0;
    virtual void LocaleLogError(const std::string& log) const = 0;

    void MarkDownloaded(std::string_view languageName);
    bool IsMarkedDownloaded(std::string_view languageName) const;

private:
    std::string ReadResource(std::string_view name) const;
    bool TryAddLanguage(const std::string& languageCode, const std::optional<std::string>& bytes);
    const std::string* FindText(std::string_view term) const;

    engine::Catalogue& _catalogue;
};

}  // namespace moraine
