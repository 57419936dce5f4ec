#include "engine/platform/data_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowUnwritable(const fs::path& path, std::error_code error) {
    throw std::runtime_error("Cannot write to the data folder " + path.string() + ": " + error.message());
}

void RequireWritableFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        ThrowUnwritable(path, error);
    }
    if (access(path.c_str(), W_OK | X_OK) != 0) {
        ThrowUnwritable(path, {errno, std::generic_category()});
    }
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    // The XDG rules ask to ignore a relative path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / "moraine";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local/share/moraine";
    }
    throw std::runtime_error("There is no home folder to keep the game's data in; name one with --data-dir");
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    RequireWritableFolder(_path);
    RequireWritableFolder(FilesPath());

    // Locking the folder itself leaves no file behind, and the system unlocks it however the process ends.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) {
        ThrowUnwritable(_path, {errno, std::generic_category()});
    }
    // A file system without locks is no reason to refuse to play.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw DataFolderInUse("The data folder " + _path.string() +
                              " is in use: the game is already running");
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace engine
