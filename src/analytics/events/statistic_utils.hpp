#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moraine {

// The clean-ups that texts get on their way to the statistics server.
namespace StatisticUtils {

// Every "," becomes ".".
std::string ConvertStringToValidString(std::string value);
// Deletes every match of "[^0-9a-zA-Z.&=_-]+/".
std::string RemoveSymbolsBeforeSlashes(std::string_view text);
// One pass, from left to right.
std::string RemoveAll(std::string_view text, std::string_view unwanted);
// The longest start of a UTF-8 text that ends between characters and fits so many UTF-16 units.
std::string_view Cut(std::string_view text, std::size_t units);

}  // namespace StatisticUtils

}  // namespace moraine
