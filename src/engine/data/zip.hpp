#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    // As the archive has it: check it (IsBareFileName) before it goes near a path.
    std::string Name;
    std::string Data;
};

// The archive's files in order, folders left out. Throws ZipError when the archive is damaged, holds a link
// or a device, or unpacks to more than maxTotalBytes.
std::vector<ZipEntry> ReadZip(std::string_view archive, std::size_t maxTotalBytes);

// An archive of the entries; the same entries always give the same bytes.
std::string WriteZip(const std::vector<ZipEntry>& entries);

// Whether the name, joined onto a folder, can only mean a file directly inside it.
bool IsBareFileName(std::string_view name);

}  // namespace engine
