/*
 * Reads and writes the save and its second copy, and moves damaged content out of the way. Bytes
 * that could not be kept aside wait in _held, and both writes empty that list before they touch a
 * file, so unkept content is not overwritten.
 */
#include "foundation/user/save_file.hpp"

#include <chrono>
#include <thread>

namespace moraine {
namespace {

constexpr std::chrono::milliseconds PauseBetweenAttempts{50};

void WriteWithAttempts(const std::filesystem::path& path, const std::string& state,
                       const engine::WriteObserver& observer) {
    // With three attempts there are at most two pauses of 50 ms; the third failure goes to the
    // caller.
    for (int attempt = 1;; ++attempt) {
        try {
            return engine::WriteFileAtomically(path, state, observer);
        } catch (const engine::FolderNotSynced&) {
            throw;  // the file holds the state already
        } catch (const std::exception&) {
            if (attempt == SaveFile::WriteAttempts) {
                throw;
            }
        }
        std::this_thread::sleep_for(PauseBetweenAttempts);
    }
}

}  // namespace

// The backup path is built from _path because the parameter has been moved from by then, so _path
// must stay declared first.
SaveFile::SaveFile(std::filesystem::path path)
    : _path(std::move(path)), _backupPath(_path.string() + ".backup") {}

std::optional<std::string> SaveFile::Read(const std::filesystem::path& path) {
    return engine::ReadFileIfExists(path, engine::ReadAttempts);
}

void SaveFile::Write(const std::string& state) const {
    KeepHeldAside();
    WriteWithAttempts(_path, state, Observer);
}

void SaveFile::WriteBackup(const std::string& state) const {
    KeepHeldAside();
    WriteWithAttempts(_backupPath, state, {});
}

engine::Aside SaveFile::KeepAside(const std::filesystem::path& path, const std::string& bytes,
                                  bool keepFile) {
    try {
        return keepFile ? engine::Aside{engine::KeepAside(path, bytes), true}
                        : engine::MoveAside(path, bytes);
    } catch (const std::exception&) {
        // Copies of a SaveFile share this list and may write on other threads, hence the lock.
        const std::lock_guard lock(_held->Mutex);
        _held->Files.push_back({path, bytes});
        throw;
    }
}

void SaveFile::KeepHeldAside() const {
    const std::lock_guard lock(_held->Mutex);
    while (!_held->Files.empty()) {
        // The entry is removed only once it is kept. If this throws, the entry stays for the next
        // write and the present write stops here.
        engine::KeepAside(_held->Files.back().Path, _held->Files.back().Bytes);
        _held->Files.pop_back();
    }
}

}  // namespace moraine
