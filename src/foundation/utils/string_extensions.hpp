#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moraine {

// Letters and blanks are those of ASCII.
namespace StringExtensions {

std::string ToUpperFirstLetter(std::string str);
bool IsNullOrWhitespace(std::string_view str);
// Keeps empty parts, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view str, char separator);
std::string ReplaceAll(std::string str, std::string_view from, std::string_view to);

}  // namespace StringExtensions

}  // namespace moraine
