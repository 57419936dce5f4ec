#pragma once

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace moraine {

// A program's options. Throws std::invalid_argument on an unknown one or a missing value.
class CommandLine {
public:
    using Names = std::initializer_list<std::string_view>;

    CommandLine(int argc, const char* const* argv, Names switches, Names withValue);

    bool Has(const std::string& option) const { return _given.contains(option); }
    // Empty if the option was not given.
    std::string Value(const std::string& option) const { return Has(option) ? _given.at(option) : ""; }

private:
    std::map<std::string, std::string> _given;
};

// Only if the whole text is one finite number.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool valid = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    return valid ? std::optional(value) : std::nullopt;
}

template <class T>
T ParseNumber(std::string_view text) {
    if (const auto number = TryParseNumber<T>(text)) {
        return *number;
    }
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a valid number");
}

}  // namespace moraine
