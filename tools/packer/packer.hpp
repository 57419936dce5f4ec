#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace packer {

struct Options {
    std::filesystem::path Source;
    std::filesystem::path Output;
    std::filesystem::path CacheFolder;
    // These become archives in remote/, to be put on the content host, instead of folders in groups/.
    std::set<std::string> RemoteGroups;
};

// Builds the content, writing only what has changed. Returns the errors; whatever is sound is built anyway.
std::vector<std::string> Pack(const Options& options);

}  // namespace packer
