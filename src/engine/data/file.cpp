/*
 * Reads, writes, replaces and sets aside whole files through POSIX descriptors, turning failed
 * calls into exceptions that carry errno. `File` owns a descriptor, and the free functions are
 * built from it. Setting a file aside tries a rename first and falls back on the atomic write.
 * Opens, reads and renames first ask a fault shared by the whole process and guarded by a mutex,
 * so a test can make them fail as the system would.
 */
#include "engine/data/file.hpp"

#include <cerrno>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/digest.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The default takes errno at the call, before building the message can change it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int code = errno) {
    throw std::system_error(code, std::generic_category(),
                            fmt::format("Cannot {} {}", action, path.string()));
}

std::mutex& FaultsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Gives a reference, so that `FileFaults` can set the pointer; hold `FaultsMutex` for as long as
// it is used.
const FileFaults::Fault*& CurrentFault() {
    static const FileFaults::Fault* fault = nullptr;
    return fault;
}

// Sets errno when a test has the call fail.
bool Faulted(FileCall call, const fs::path& path) {
    // The lock is held while the fault runs, so a fault must not open, read or rename through this
    // layer: it would wait for itself.
    const std::lock_guard lock(FaultsMutex());
    const int code = CurrentFault() ? (*CurrentFault())(call, path) : 0;
    if (code != 0) {
        errno = code;
    }
    return code != 0;
}

// A call that a signal interrupts is made again, but not for ever, so that one that is always interrupted
// fails as any other error does.
constexpr int InterruptedCallAttempts = 100;

template <class Call>
auto Uninterrupted(const Call& call) {
    for (int attempt = 1;; ++attempt) {
        const auto result = call();
        // The hundredth interrupted call returns -1 with errno still EINTR, which the caller then
        // reports.
        if (result >= 0 || errno != EINTR || attempt == InterruptedCallAttempts) {
            return result;
        }
    }
}

int Open(const fs::path& path, int flags) {
    return Uninterrupted(
        [&] { return Faulted(FileCall::Open, path) ? -1 : open(path.c_str(), flags | O_CLOEXEC, 0644); });
}

// An open file or folder. Streams can neither sync nor say why they failed.
class File {
public:
    // When this throws, the destructor does not run, so a negative descriptor is never closed.
    File(const fs::path& path, int flags) : _path(path), _descriptor(Open(path, flags)) {
        if (_descriptor < 0) {
            Fail("open", _path);
        }
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(_descriptor); }

    std::string Read() const {
        std::string bytes;
        char buffer[1 << 16];
        // Only 0, the end of the file, ends the loop; -1 counts as true and gets to the check
        // inside.
        while (const ssize_t count = Uninterrupted([&] {
                   return Faulted(FileCall::Read, _path) ? -1 : read(_descriptor, buffer, sizeof buffer);
               })) {
            if (count < 0) {
                Fail("read", _path);
            }
            bytes.append(buffer, static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than it is given, so the rest goes round again.
            const ssize_t count =
                Uninterrupted([&] { return write(_descriptor, bytes.data(), bytes.size()); });
            if (count < 0) {
                Fail("write", _path);
            }
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    }

    // Anything else, such as a pipe, a device or a folder, cannot be read as a whole file.
    void RequireRegular() const {
        struct stat status{};
        // Asks the open descriptor, not the path, so that what is checked is what will be read
        // even if the path is replaced meanwhile.
        if (fstat(_descriptor, &status) != 0) {
            Fail("read", _path);
        }
        if (!S_ISREG(status.st_mode)) {
            throw std::system_error(EINVAL, std::generic_category(),
                                    fmt::format("Cannot read {}, which is no regular file", _path.string()));
        }
    }

    void Sync() const {
        // EINVAL: this file system has nothing to sync.
        if (fsync(_descriptor) != 0 && errno != EINVAL) {
            Fail("sync", _path);
        }
    }

private:
    fs::path _path;
    int _descriptor;
};

fs::path CreateFolderOf(const fs::path& path) {
    // A bare name such as "a.txt" has an empty parent path, which can be neither created nor
    // opened, so the current folder stands for it.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    fs::create_directories(folder);
    return folder;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    // Opened without blocking, since a pipe in the file's place would wait for a writer for ever; a regular
    // file reads the same either way.
    const File file(path, O_RDONLY | O_NONBLOCK);
    file.RequireRegular();
    return file.Read();
}

std::optional<std::string> ReadFileIfExists(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const std::system_error& error) {
        // Only ENOENT counts as missing. A folder in the file's place fails with EINVAL and so
        // still throws.
        if (error.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

std::optional<std::string> ReadFileIfExists(const fs::path& path, int attempts) {
    std::chrono::milliseconds pause{50};
    for (int attempt = 1;; ++attempt) {
        try {
            // A missing file returns at once, without a retry. With 5 attempts the pauses are 50,
            // 100, 200 and 400 ms, 750 ms in all; with 0 or fewer there is still one try.
            return ReadFileIfExists(path);
        } catch (const std::system_error&) {
            if (attempt >= attempts) {
                throw;
            }
        }
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    CreateFolderOf(path);
    File(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const WriteObserver& observer) {
    const fs::path folder = CreateFolderOf(path);
    // Lies in the same folder, since a rename works only within one file system.
    const fs::path temporary = path.string() + ".tmp";
    const auto begin = [&](WriteStep step) {
        if (observer) {
            observer(step, temporary);
        }
    };

    try {
        begin(WriteStep::Write);
        // O_NOFOLLOW refuses a symbolic link under the temporary name; otherwise the bytes would
        // go to the link's target and the rename would put the link in the file's place.
        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        file.Write(bytes);
        begin(WriteStep::Sync);
        // Must come before the rename, or a power cut could leave the final name on a file whose
        // bytes never reached the disk.
        file.Sync();
        begin(WriteStep::Verify);
        if (Md5Hex(ReadFile(temporary)) != Md5Hex(bytes)) {
            Fail("verify", temporary, EIO);
        }
        begin(WriteStep::Rename);
        RenameFile(temporary, path);
    } catch (...) {
        // Every failure up to and including the rename ends here with the old file untouched, so
        // only the temporary one has to go.
        unlink(temporary.c_str());
        throw;
    }
    // Syncing the folder makes the rename itself last. The new bytes are already in place, so a
    // failure here has its own exception type and must not be taken for a write that did not
    // happen.
    try {
        begin(WriteStep::SyncFolder);
        File(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::exception& error) {
        throw FolderNotSynced(
            fmt::format("{} is written, but its folder is not synced: {}", path.string(), error.what()));
    }
}

void RenameFile(const fs::path& from, const fs::path& to) {
    if (Faulted(FileCall::Rename, from) || rename(from.c_str(), to.c_str()) != 0) {
        Fail("rename", from);
    }
}

fs::path AsideName(const fs::path& path, std::string_view suffix) {
    fs::path name = path.string() + std::string(suffix);
    // `symlink_status` does not follow links, so a dangling link counts as a taken name too.
    for (int number = 1; exists(symlink_status(name)); ++number) {
        name = fmt::format("{}{}.{}", path.string(), suffix, number);
    }
    return name;
}

Aside MoveAside(const fs::path& path, std::optional<std::string_view> bytes) {
    const fs::path aside = AsideName(path);
    try {
        RenameFile(path, aside);
    } catch (const std::system_error&) {
        if (!bytes) {
            throw;
        }
        // Reached when the rename failed but the content is known; the original stays, which
        // `Copied` tells the caller.
        WriteFileAtomically(aside, *bytes);
        return {aside, true};
    }
    return {aside, false};
}

fs::path KeepAside(const fs::path& path, std::string_view bytes) {
    const fs::path aside = AsideName(path);
    WriteFileAtomically(aside, bytes);
    return aside;
}

FileFaults::FileFaults(Fault fault) : _fault(std::move(fault)) {
    const std::lock_guard lock(FaultsMutex());
    // The pointer leads into this object, so the object must stay where it is until its destructor
    // clears the pointer.
    CurrentFault() = &_fault;
}

FileFaults::~FileFaults() {
    // Waits for a fault that is still running on another thread, so that `_fault` is not destroyed
    // under it.
    const std::lock_guard lock(FaultsMutex());
    CurrentFault() = nullptr;
}

}  // namespace engine
