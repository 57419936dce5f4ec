#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Another game holds the folder: nothing is wrong with the disk or the game.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder of everything that the game writes, held against other processes for as long as this lives.
class DataFolder {
public:
    // $XDG_DATA_HOME/moraine, or ~/.local/share/moraine.
    static std::filesystem::path DefaultPath();

    // Creates the folder when needed. Throws std::runtime_error, with a line fit for the player, when it
    // cannot be written, and DataFolderInUse when it is in use.
    explicit DataFolder(const std::filesystem::path& path = DefaultPath());
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path FilesPath() const { return _path / "files"; }
    std::filesystem::path PreferencesPath() const { return _path / "preferences.json"; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace engine
