#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace moraine {

struct LanguageData {
    bool operator==(const LanguageData&) const = default;

    std::string Code;  // "en"
    std::string Name;  // "English"
};

struct TermData {
    bool operator==(const TermData&) const = default;

    std::vector<std::string> Languages;  // one text for each language of the table, or fewer
    std::string Term;
};

// A term table: the content of a language file.
struct LanguageSource {
    using Terms = std::map<std::string, TermData, std::less<>>;

    bool operator==(const LanguageSource&) const = default;

    Terms Dictionary;
    std::vector<LanguageData> Languages;
};

inline constexpr std::size_t MaxLanguageFileBytes = std::size_t{8} << 20;

// A language file is MessagePack in which every record is the array of its two fields. A nil or missing
// field reads as empty, and further elements are skipped. Anything else throws engine::DataError.
LanguageSource ReadLanguageFile(std::string_view bytes);
std::string WriteLanguageFile(const LanguageSource& source);

// The language list: a JSON array of objects with a "Code" and a "Name".
std::vector<LanguageData> ReadLanguageList(std::string_view text);

}  // namespace moraine
