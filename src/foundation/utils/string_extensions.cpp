/*
 * Small text helpers that work byte by byte and know only ASCII, whatever the locale.
 */
#include "foundation/utils/string_extensions.hpp"

namespace moraine {

std::string StringExtensions::ToUpperFirstLetter(std::string str) {
    if (!str.empty() && str.front() >= 'a' && str.front() <= 'z') {
        str.front() = static_cast<char>(str.front() - 'a' + 'A');
    }
    return str;
}

bool StringExtensions::IsNullOrWhitespace(std::string_view str) {
    // Empty text counts as blank too, since nothing is found in it.
    return str.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::vector<std::string> StringExtensions::Split(std::string_view str, char separator) {
    // Starting with one empty part makes "" give one part, and "1..2" give "1", "" and "2".
    std::vector<std::string> parts(1);
    for (const char character : str) {
        if (character == separator) {
            parts.emplace_back();
        } else {
            parts.back() += character;
        }
    }
    return parts;
}

std::string StringExtensions::ReplaceAll(std::string str, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so replacing "a" by "aa" still ends.
    for (auto at = str.find(from); !from.empty() && at != std::string::npos;
         at = str.find(from, at + to.size())) {
        str.replace(at, from.size(), to);
    }
    return str;
}

}  // namespace moraine
