/*
 * Cleans and shortens texts in plain loops over their bytes. The functions share no state, but the
 * order in which a caller combines them can change the result.
 */
#include "analytics/events/statistic_utils.hpp"

#include <algorithm>

namespace moraine {

namespace {

// Bytes from 0x80 up count as symbols too, so a non-ASCII character before a slash goes as a
// whole.
bool IsSymbol(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !alphanumeric && std::string_view(".&=_-").find(c) == std::string_view::npos;
}

}  // namespace

std::string StatisticUtils::ConvertStringToValidString(std::string value) {
    std::ranges::replace(value, ',', '.');
    return value;
}

std::string StatisticUtils::RemoveSymbolsBeforeSlashes(std::string_view text) {
    std::string result;
    std::size_t symbols = 0;  // how many lie directly before this character
    std::size_t kept = 0;     // the result's length where they began
    for (const char c : text) {
        // In "ab (/c" the space and the bracket come after kept = 2, so the slash cuts the result
        // back to "ab" and the end is "abc". A slash is itself a symbol, so "a//b" becomes "ab",
        // while the one in "a/b" stays.
        if (c == '/' && symbols > 0) {
            result.resize(kept);
        } else {
            result += c;
        }
        if (IsSymbol(c)) {
            ++symbols;
        } else {
            symbols = 0;
            kept = result.size();
        }
    }
    return result;
}

// The unwanted text must hold at least one character, since the loop moves on by its length.
// Joined pieces are not searched again: removing "ab" from "aabb" leaves "ab".
std::string StatisticUtils::RemoveAll(std::string_view text, std::string_view unwanted) {
    std::string result;
    for (auto found = text.find(unwanted); found != text.npos; found = text.find(unwanted)) {
        result += text.substr(0, found);
        text.remove_prefix(found + unwanted.size());
    }
    return result += text;
}

std::string_view StatisticUtils::Cut(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Such bytes add nothing, so the limit is passed only at a character's first byte and no
        // character is split. One that starts at 0xF0 or above takes a surrogate pair, hence 2:
        // "a", "é" and an emoji need 1 + 1 + 2 = 4 units, and a limit of 3 drops the emoji.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        used += continuesCharacter ? 0 : byte >= 0xF0 ? 2 : 1;
        if (used > units) {
            return text.substr(0, i);
        }
    }
    return text;
}

}  // namespace moraine
