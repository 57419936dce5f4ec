/*
 * Keeps a single term table in memory, merges languages into it and looks texts up in it. A
 * language's position in LanguageSource.Languages is also the position at which FindText looks for
 * its text within a term. Loading tries the stored file, then the built-in resource, and both pass
 * through DeserializeAndAddLanguage. Downloading parses a reply before saving it, and does not
 * touch the table in memory, so a load must follow. LoadDefaultLanguage replaces the whole table
 * and therefore has to run before other languages are merged.
 */
#include "online/locale/locale_controller_base.hpp"

#include <algorithm>

#include "engine/assets/catalogue.hpp"
#include "engine/core/worker.hpp"
#include "engine/data/file.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/requests/locale_request_controller.hpp"

namespace moraine {
namespace {

namespace fs = std::filesystem;

// The group holds both the language list, itself named "languages", and the built-in tables, named
// by their codes.
constexpr const char* LanguagesGroup = "languages";
// A reply of 99 bytes, or none at all, counts as a failed download without being parsed; one of
// 100 bytes goes on to ReadTable.
constexpr std::size_t MinDownloadBytes = 100;

// Changes only ASCII letters: 'E' is 69, and 69 - 65 + 97 = 101 is 'e'. Other bytes, such as those
// of UTF-8 sequences, stay as they are.
std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return lower;
}

// Callers take Languages.front() without a test of their own, so a table without a language is
// refused here.
LanguageSource ReadTable(std::string_view bytes) {
    LanguageSource source = ReadLanguageFile(bytes);
    if (source.Languages.empty()) {
        throw engine::DataError("The language file names no language");
    }
    return source;
}

std::string ReadBounded(const fs::path& path) {
    // The size is asked before reading, so an oversized file is never brought into memory. The
    // shift by 20 turns the limit back into 8 for the message. file_size throws if the file is
    // missing.
    if (fs::file_size(path) > MaxLanguageFileBytes) {
        throw engine::DataError(path.string() + " is larger than " +
                                std::to_string(MaxLanguageFileBytes >> 20) + " MiB, so it is not read");
    }
    return engine::ReadFile(path);
}

// An error while looking counts as "not there", which sends the caller on to the built-in texts.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// True for no tasks at all. The tasks must have finished, so WhenAll comes first.
bool AllTrue(const std::vector<engine::Task<bool>>& tasks) {
    return std::ranges::all_of(tasks, &engine::Task<bool>::Result);
}

}  // namespace

LocaleControllerBase::LocaleControllerBase(engine::Catalogue& catalogue) : _catalogue(catalogue) {
    // Filled here so that the constructor of a derived class can already go through the list.
    LanguagesData = ReadLanguageList(ReadResource("languages"));
}

std::string LocaleControllerBase::GetTranslation(std::string_view term) const {
    if (const std::string* text = FindText(term)) {
        return *text;
    }
    LocaleLogWarning("Problem with translation term " + std::string(term));
    return std::string(term);
}

// The translation is overwritten in both cases. True can come with an empty text, when the term is
// known but its first text is empty.
bool LocaleControllerBase::TryGetTranslation(std::string_view term, std::string& translation) const {
    const std::string* text = FindText(term);
    translation = text ? *text : "";
    return text != nullptr;
}

// The pointer leads into LanguageSource and holds only until the table changes, so callers copy
// the text at once.
const std::string* LocaleControllerBase::FindText(std::string_view term) const {
    const auto found = LanguageSource.Dictionary.find(term);
    if (term.empty() || found == LanguageSource.Dictionary.end()) {
        return nullptr;
    }
    const std::vector<std::string>& texts = found->second.Languages;
    const auto position = static_cast<std::size_t>(LanguageIndex());
    // With the texts {"Play", "", "Jouer"}, position 2 gives "Jouer", while position 1 is empty
    // and position 3 is out of range, so both give "Play".
    if (position < texts.size() && !texts[position].empty()) {
        return &texts[position];
    }
    // English, even when it is empty too: the term is known, so it is no problem to report.
    return texts.empty() ? nullptr : &texts[0];
}

// Ignores case, unlike GetLanguageCode. Outside a release version the name "russian" is refused
// even if it is listed.
bool LocaleControllerBase::HasLanguage(std::string_view lang) const {
    if (!VersionOrigin::IsReleaseVersion() && engine::EqualsIgnoreCase(lang, "russian")) {
        return false;
    }
    return std::ranges::any_of(LanguagesData, [&](const LanguageData& entry) {
        return engine::EqualsIgnoreCase(entry.Name, lang) || engine::EqualsIgnoreCase(entry.Code, lang);
    });
}

// Takes a name or a code and gives the code, matching exactly: "English" and "en" both give "en",
// but "english" gives nothing.
std::optional<std::string> LocaleControllerBase::GetLanguageCode(std::string_view language) const {
    const auto found = std::ranges::find_if(LanguagesData, [&](const LanguageData& entry) {
        return entry.Name == language || entry.Code == language;
    });
    return found == LanguagesData.end() ? std::nullopt : std::optional(found->Code);
}

std::optional<std::string> LocaleControllerBase::GetLanguageByCode(std::string_view code) const {
    const auto found = std::ranges::find(LanguagesData, code, &LanguageData::Code);
    return found == LanguagesData.end() ? std::nullopt : std::optional(found->Name);
}

// Searches the languages merged so far, not the full list in LanguagesData, so a listed language
// that is not loaded gives -1.
int LocaleControllerBase::GetLanguageIndex(std::string_view code) const {
    const auto& languages = LanguageSource.Languages;
    const auto found = std::ranges::find(languages, code, &LanguageData::Code);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

std::string LocaleControllerBase::CurrentLanguageCode() const {
    const auto found = std::ranges::find(LanguagesData, CurrentLanguage, &LanguageData::Name);
    return found == LanguagesData.end() ? "en" : found->Code;
}

void LocaleControllerBase::LoadDefaultLanguage() {
    LanguageSource = ReadTable(ReadResource("en"));
    // ReadTable has made sure that there is a first entry. If both its fields are blank, it is
    // named here, so that GetLanguageIndex("en") finds position 0.
    if (LanguageData& first = LanguageSource.Languages.front(); first == LanguageData{}) {
        first = {"en", "English"};
    }
    LoadedLanguages.emplace_back("en");
    LocaleLogInfo("default language loaded");
}

// Loads just the entry whose name equals CurrentLanguage. If there is none, nothing is loaded and
// the result is true.
engine::Task<bool> LocaleControllerBase::LoadLanguages() {
    CheckFolder();
    std::vector<engine::Task<bool>> loads;
    for (const LanguageData& entry : LanguagesData) {
        if (entry.Name == CurrentLanguage) {
            if (IsLanguageDataDownloaded(entry)) {
                MarkDownloaded(entry.Name);
            }
            loads.push_back(LoadLanguageAsync(entry.Code));
        }
    }
    co_await engine::WhenAll(loads);
    co_return AllTrue(loads);
}

engine::Task<bool> LocaleControllerBase::LoadLanguageAsync(std::string languageCode) {
    CheckFolder();
    std::optional<std::string> stored;
    // The code is tested first because GetLanguageFilepath throws for an unknown one. Such a code
    // skips the disk and is tried as a resource only.
    if (GetLanguageByCode(languageCode) && Exists(GetLanguageFilepath(languageCode))) {
        stored = co_await ReadFileAsync(GetLanguageFilepath(languageCode));
    }
    // The order matters: a stored file wins over the built-in texts, which are read only if the
    // file is missing or damaged.
    co_return TryAddLanguage(languageCode, stored) || TryLoadLanguageFromResources(languageCode);
}

// The blocking twin of LoadLanguageAsync. It returns nothing, so a failure shows only in the log.
void LocaleControllerBase::LoadLanguage(const std::string& languageCode) {
    CheckFolder();
    std::optional<std::string> stored;
    if (GetLanguageByCode(languageCode) && Exists(GetLanguageFilepath(languageCode))) {
        stored = ReadFile(GetLanguageFilepath(languageCode));
    }
    if (!TryAddLanguage(languageCode, stored)) {
        TryLoadLanguageFromResources(languageCode);
    }
}

void LocaleControllerBase::LoadSecondLanguage() {
    LoadLanguageAsync("ja");
}

bool LocaleControllerBase::TryLoadLanguageFromResources(const std::string& languageCode) {
    try {
        // The resource is fetched inside the try, so an exception from the catalogue ends as
        // false, like one from the parser.
        DeserializeAndAddLanguage(languageCode, ReadResource(languageCode));
        ListExtensions::AddIfNotContains(LoadedLanguages, languageCode);
        return true;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        return false;
    }
}

// No bytes give a quiet false, while damaged bytes are logged first. Either way the caller can
// fall back to the resource.
bool LocaleControllerBase::TryAddLanguage(const std::string& languageCode,
                                          const std::optional<std::string>& bytes) {
    try {
        return DeserializeAndAddLanguage(languageCode, bytes);
    } catch (const std::exception& error) {
        LocaleLogError("The stored language " + languageCode + " is not loaded: " + error.what());
        return false;
    }
}

bool LocaleControllerBase::DeserializeAndAddLanguage(const std::string& languageCode,
                                                     const std::optional<std::string>& output) {
    if (!output) {
        return false;
    }
    // The file is parsed completely before anything is merged, so a bad one leaves the table
    // untouched. The type is qualified because the member LanguageSource hides its name here.
    const moraine::LanguageSource file = ReadTable(*output);
    LocaleLogInfo("Language " + file.Languages.front().Name + " loaded");
    // The code comes from the caller and the name from the language list, not from the file. An
    // unlisted code gets an empty name.
    AddNewLanguage({languageCode, GetLanguageByCode(languageCode).value_or("")}, file.Dictionary);
    return true;
}

void LocaleControllerBase::AddNewLanguage(const LanguageData& languageData,
                                          const moraine::LanguageSource::Terms& terms) {
    // A language loaded again keeps its position, so its texts are written over the old ones.
    if (GetLanguageIndex(languageData.Code) < 0) {
        LanguageSource.Languages.push_back(languageData);
    }
    const auto position = static_cast<std::size_t>(GetLanguageIndex(languageData.Code));
    for (const auto& [term, data] : terms) {
        const auto [entry, isNew] = LanguageSource.Dictionary.try_emplace(term, data);
        if (!isNew && !data.Languages.empty()) {
            std::vector<std::string>& texts = entry->second.Languages;
            // For position 2, a term that has only {"Play"} grows to three texts, the new one
            // lands at index 2, and the gap at index 1 stays empty, which FindText answers with
            // "Play". A term that comes without a text leaves the existing ones alone.
            texts.resize(std::max(texts.size(), position + 1));
            texts[position] = data.Languages.front();
        }
    }
    LocaleLogInfo("Language " + languageData.Name + " added");
}

void LocaleControllerBase::OnLoadLanguageFileNotFound(std::string_view languageCode) {
    if (const int position = GetLanguageIndex(languageCode); position >= 0) {
        LanguageSource.Languages.erase(LanguageSource.Languages.begin() + position);
    }
}

engine::Task<bool> LocaleControllerBase::DownloadLanguageAsync(std::string languageCode) {
    try {
        CheckFolder();
        // Found before the request, so an unknown code throws into the catch below without any
        // network traffic.
        const fs::path path = GetLanguageFilepath(languageCode);
        const std::string bytes =
            (co_await LocaleRequestController().GetLocaleAsync(languageCode)).value_or("");
        if (bytes.size() < MinDownloadBytes) {
            co_return false;
        }
        // A bad reply must not take the place of a good file.
        co_await engine::RunOnWorker([bytes] { ReadTable(bytes); });
        LocaleLogInfo(languageCode + " downloaded");
        if (co_await SaveFileAsync(bytes, path)) {
            // value() cannot fail here, as GetLanguageFilepath has already refused codes that are
            // not listed.
            MarkDownloaded(GetLanguageByCode(languageCode).value());
            co_return true;
        }
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
    co_return false;
}

// Takes the same steps as DownloadLanguageAsync but blocks, parsing included, and does not report
// the outcome to its caller.
void LocaleControllerBase::DownloadLanguage(const std::string& languageCode) {
    try {
        CheckFolder();
        const fs::path path = GetLanguageFilepath(languageCode);
        const std::string bytes = LocaleRequestController().GetLocale(languageCode).value_or("");
        if (bytes.size() < MinDownloadBytes) {
            return;
        }
        ReadTable(bytes);
        LocaleLogInfo(languageCode + " downloaded");
        if (SaveFile(bytes, path)) {
            MarkDownloaded(GetLanguageByCode(languageCode).value());
        }
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
}

// A failed download ends here without loading, even if an older file is stored; the blocking
// version below loads in any case.
engine::Task<bool> LocaleControllerBase::DownloadAndLoadLanguageAsync(std::string languageCode) {
    if (!co_await DownloadLanguageAsync(languageCode)) {
        co_return false;
    }
    co_return co_await LoadLanguageAsync(languageCode);
}

void LocaleControllerBase::DownloadAndLoadLanguage(const std::string& languageCode) {
    DownloadLanguage(languageCode);
    LoadLanguage(languageCode);
}

// A code becomes part of a path only if the language list has it: "ja" gives "ja.bytes" in
// LanguagesFolder().
fs::path LocaleControllerBase::GetLanguageFilepath(const std::string& languageCode) const {
    if (!GetLanguageByCode(languageCode)) {
        throw std::invalid_argument("Unknown language code " + languageCode);
    }
    return LanguagesFolder() / (languageCode + ".bytes");
}

void LocaleControllerBase::CheckFiles() {
    CheckFolder();
}

// A folder that already exists is no error. A real failure is logged and not thrown, so loading
// can go on to the built-in texts.
void LocaleControllerBase::CheckFolder() const {
    std::error_code error;
    fs::create_directories(LanguagesFolder(), error);
    if (error) {
        LocaleLogError(error.message());
    }
}

// Nothing comes back on failure, which TryAddLanguage takes as "no stored file".
std::optional<std::string> LocaleControllerBase::ReadFile(const fs::path& path) const {
    try {
        return ReadBounded(path);
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        return std::nullopt;
    }
}

engine::Task<std::optional<std::string>> LocaleControllerBase::ReadFileAsync(fs::path path) const {
    try {
        // The lambda holds its own copy of the path, so the worker does not depend on this
        // coroutine's frame.
        co_return co_await engine::RunOnWorker([path] { return ReadBounded(path); });
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
    co_return std::nullopt;
}

bool LocaleControllerBase::SaveFile(const std::string& file, const fs::path& path) const {
    try {
        engine::WriteFileAtomically(path, file);
        LocaleLogInfo("File " + path.string() + " saved");
        return true;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        return false;
    }
}

// The log line and the result wait for the worker, so true means that the write ended without an
// exception.
engine::Task<bool> LocaleControllerBase::SaveFileAsync(std::string file, fs::path path) const {
    try {
        co_await engine::RunOnWorker([file, path] { engine::WriteFileAtomically(path, file); });
        LocaleLogInfo("File " + path.string() + " saved");
        co_return true;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
    co_return false;
}

// Names are stored in lower case and without duplicates. IsMarkedDownloaded lowers its argument in
// the same way, and the two must stay alike or marks would be missed.
void LocaleControllerBase::MarkDownloaded(std::string_view languageName) {
    ListExtensions::AddIfNotContains(DownloadedLanguages, ToLower(languageName));
}

bool LocaleControllerBase::IsMarkedDownloaded(std::string_view languageName) const {
    return std::ranges::count(DownloadedLanguages, ToLower(languageName)) > 0;
}

// Returns a copy of the text, so the caller need not keep the asset.
std::string LocaleControllerBase::ReadResource(std::string_view name) const {
    return engine::AssetCast<engine::TextAsset>(
               _catalogue.Require(engine::AssetKind::Text, name, LanguagesGroup))
        ->Text;
}

}  // namespace moraine
