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

// Undoes an installation that was cut short: puts the previous update back if it was in the middle of its
// swap, and removes whatever it left beside the folder. Not while an installation runs.
void RecoverUpdate(const std::filesystem::path& folder);

}  // namespace moraine
