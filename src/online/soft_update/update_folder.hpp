#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace moraine {

// For the archive, and again for all that it unpacks to.
inline constexpr std::size_t MaxSoftUpdateBytes = std::size_t{64} << 20;

// Makes `folder` hold the flat archive and its files, and nothing else. When it throws, the folder is as it
// was. Any thread.
void InstallUpdate(const std::filesystem::path& folder, const std::string& archiveName,
                   std::string_view archive);

// Puts the previous update back if an installation was cut short in the middle of its swap.
void RecoverUpdate(const std::filesystem::path& folder);

}  // namespace moraine
