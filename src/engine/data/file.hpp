#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Failures throw std::system_error with the path in the message.
namespace engine {

std::string ReadFile(const std::filesystem::path& path);
// Empty only when there is no such file; any other failure still throws.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);

// A plain write, for files that can be made again. Creates missing folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

enum class WriteStep { Write, Sync, Verify, Rename, SyncFolder };
// Called before each step with the temporary file's path, so that a test can make the step fail.
using WriteObserver = std::function<void(WriteStep, const std::filesystem::path&)>;

// Replaces the file so that, whatever fails and whenever the process dies, it holds either its old or its
// new bytes: writes a temporary file, syncs it, reads it back, renames it and syncs the folder. Creates
// missing folders.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const WriteObserver& observer = {});

// Renames a file that is kept only to be looked at to the first free one of PATH + SUFFIX, then the same with
// ".1", ".2" and so on, so that no earlier one is replaced. Gives the name it took.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace engine
