#pragma once

#include <string>
#include <string_view>

namespace engine {

// The English name of a locale's language: "ja_JP.UTF-8" gives "Japanese", and one not known "Unknown".
std::string LanguageNameOfLocale(std::string_view locale);

}  // namespace engine
