#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Whole files as strings of bytes. Failures throw std::system_error with the path in the message.
namespace engine {

// Only a regular file is read: anything else in its place fails as an unreadable one does.
std::string ReadFile(const std::filesystem::path& path);
// Empty only when there is no such file; any other failure still throws.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);
// The same, tried up to `attempts` times with a growing pause between them (50 ms, 100 ms, 200 ms…), for a
// disk or a system that is short of something for a moment. Throws the last failure.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path, int attempts);
// How often a file that the game cannot do without (its own files, the save, the preferences) is tried, over
// 0.75 s, before it counts as one that cannot be read.
constexpr int ReadAttempts = 5;

// A plain write, for files that can be made again. Creates missing folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

enum class WriteStep { Write, Sync, Verify, Rename, SyncFolder };
// Called before each step with the temporary file's path, so that a test can make the step fail.
using WriteObserver = std::function<void(WriteStep, const std::filesystem::path&)>;

// The file was replaced, but its folder could not be synced afterwards: it holds the new bytes, which only a
// power cut before the system writes the folder can still take.
class FolderNotSynced : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces the file so that, whatever fails and whenever the process dies, it holds either its old or its
// new bytes: writes a temporary file, syncs it, reads it back, renames it and syncs the folder. Creates
// missing folders. Throws FolderNotSynced when only the last step fails.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const WriteObserver& observer = {});

// Replaces whatever `to` names.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

// The first of "NAME.bad", "NAME.bad.1", "NAME.bad.2"… that names nothing; `suffix` stands for ".bad".
std::filesystem::path AsideName(const std::filesystem::path& path, std::string_view suffix = ".bad");

// Where a file was put aside, and whether it went there or only a copy of it did.
struct Aside {
    std::filesystem::path Path;
    bool Copied = false;
};
// Puts a file that is of no use as it stands out of the way under its `AsideName`, never over an earlier
// one. When it cannot be renamed and `bytes`, its content, are known, they are written there instead, and the
// file stays where it was. Throws when neither can be done.
Aside MoveAside(const std::filesystem::path& path, std::optional<std::string_view> bytes = std::nullopt);
// Writes a copy of a file's content, `bytes`, under its `AsideName` and returns that name.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view bytes);

// The calls of this layer that can be made to fail.
enum class FileCall { Open, Read, Rename };

// Makes calls of this layer fail as a failing disk would, on every thread, for as long as it lives: `fault`
// answers each call, with the path that it is about, by 0 to let it go ahead or by the errno value to fail it
// with. For tests; one at a time.
class FileFaults {
public:
    using Fault = std::function<int(FileCall, const std::filesystem::path&)>;

    explicit FileFaults(Fault fault);
    FileFaults(const FileFaults&) = delete;
    FileFaults& operator=(const FileFaults&) = delete;
    ~FileFaults();

private:
    Fault _fault;
};

}  // namespace engine
