/*
 * Finds a locale's language by cutting off its code and searching a fixed table from the top.
 */
#include "engine/platform/system_language.hpp"

#include <utility>

namespace engine {

std::string LanguageNameOfLocale(std::string_view locale) {
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"ar", "Arabic"},     {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},
        {"fr", "French"},     {"he", "Hebrew"},    {"hi", "Hindi"},      {"hu", "Hungarian"},
        {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},
        {"nb", "Norwegian"},  {"nl", "Dutch"},     {"pl", "Polish"},     {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},   {"sv", "Swedish"},    {"th", "Thai"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    // Cuts at the first separator, so "pt-BR" and "pt_BR.UTF-8" both leave "pt"; without one, the
    // whole string is kept. The comparison is exact, so "EN" and "eng" both end as "Unknown".
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@:"));
    for (const auto& [code, name] : Names) {
        if (code == language) {
            return std::string(name);
        }
    }
    return "Unknown";
}

}  // namespace engine
