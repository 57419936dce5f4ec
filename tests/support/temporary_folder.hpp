/*
 * Makes a uniquely named folder under the system's temporary directory and ties it to the object's
 * lifetime.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace moraine::test {

// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string path = std::filesystem::temp_directory_path() / "moraine-test-XXXXXX";
        if (!mkdtemp(path.data())) {
            throw std::runtime_error("Cannot create " + path);
        }
        _path = path;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code reports failure instead of throwing, which would end the
        // program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace moraine::test
