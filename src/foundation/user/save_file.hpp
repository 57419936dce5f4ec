#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/data/file.hpp"

namespace moraine {

// "state.json" on the disk. Whatever goes wrong, the last good save is not destroyed. Writes must not
// overlap, but may run on any thread.
class SaveFile {
public:
    static constexpr int WriteAttempts = 3;

    explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }
    // Empty when there is no save; throws when there is one that cannot be read.
    std::optional<std::string> Read() const;
    // Tries a few times with a pause, then throws the last failure.
    void Write(const std::string& state) const;
    // Renames an unusable save to the first free one of "state.json.bad", "state.json.bad.1" and so on.
    void MoveAside() const;

    // Lets a test watch or fail the steps of a write.
    engine::WriteObserver Observer;

private:
    std::filesystem::path _path;
};

}  // namespace moraine
