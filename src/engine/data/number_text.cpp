/*
 * Writes floats as text and reads numbers from text without using the locale; the three parsers
 * share one template that takes the whole text or gives nothing.
 */
#include "engine/data/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    // In blank text the search gives npos, which min cuts down to the size; on the next line npos
    // + 1 wraps to 0, so from_chars gets empty text and refuses it.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    // from_chars takes a minus but no plus. "+-5" keeps its plus here, so it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }

    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string FloatText(float value) {
    // Negative zero equals 0 too, so it gives "0" and not "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace engine
