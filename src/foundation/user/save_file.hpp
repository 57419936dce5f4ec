#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/file.hpp"

namespace moraine {

// "state.json" on the disk, and beside it "state.json.backup", a copy of the last save that read back right.
// Whatever goes wrong, neither a good save nor the bytes of a damaged one are destroyed. Writes must not
// overlap, but may run on any thread; copies share what is still to be kept aside.
class SaveFile {
public:
    static constexpr int WriteAttempts = 3;

    explicit SaveFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    const std::filesystem::path& BackupPath() const { return _backupPath; }
    // Empty when there is no such file. Tries a few times with a growing pause, then throws the last
    // failure: a file that cannot be read is not damaged, and stays as it is.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Each tries a few times with a pause, then throws the last failure; engine::FolderNotSynced, at once,
    // says that the file was written. The second copy is written after the save, and only when that was
    // written.
    void Write(const std::string& state) const;
    void WriteBackup(const std::string& state) const;

    // Puts one of the two files, whose content is `bytes`, out of the way as "NAME.bad", "NAME.bad.1" and so
    // on, or keeps a copy of it there when `keepFile` or when it cannot be renamed. When neither can be done,
    // the bytes are held, and every write first tries again to keep them; a write fails for as long as they
    // cannot be kept. Returns where they are, or throws why they are not.
    engine::Aside KeepAside(const std::filesystem::path& path, const std::string& bytes, bool keepFile);

    // Lets a test watch or fail the steps of a write of the save.
    engine::WriteObserver Observer;

private:
    struct Unkept {
        std::filesystem::path Path;
        std::string Bytes;
    };
    struct Held {
        std::mutex Mutex;
        std::vector<Unkept> Files;
    };

    void KeepHeldAside() const;

    std::filesystem::path _path;
    std::filesystem::path _backupPath;
    std::shared_ptr<Held> _held = std::make_shared<Held>();
};

}  // namespace moraine
