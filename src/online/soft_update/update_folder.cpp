#include "online/soft_update/update_folder.hpp"

#include "engine/data/file.hpp"
#include "engine/data/zip.hpp"

namespace moraine {
namespace {

namespace fs = std::filesystem;

fs::path Staging(fs::path folder) {
    return folder += ".new";
}

fs::path Backup(fs::path folder) {
    return folder += ".old";
}

void Unzip(std::string_view archive, const std::string& archiveName, const fs::path& to) {
    for (const engine::ZipEntry& entry : engine::ReadZip(archive, MaxSoftUpdateBytes)) {
        if (!engine::IsBareFileName(entry.Name) || entry.Name == archiveName) {
            throw engine::ZipError("The archive may not hold a file named " + entry.Name);
        }
        engine::WriteFileAtomically(to / entry.Name, entry.Data);
    }
}

}  // namespace

void InstallUpdate(const fs::path& folder, const std::string& archiveName, std::string_view archive) {
    std::error_code ignored;
    try {
        fs::remove_all(Staging(folder));
        Unzip(archive, archiveName, Staging(folder));
        engine::WriteFileAtomically(Staging(folder) / archiveName, archive);
        if (fs::exists(folder)) {
            fs::remove_all(Backup(folder));
            fs::rename(folder, Backup(folder));
        }
        fs::rename(Staging(folder), folder);
    } catch (...) {
        fs::remove_all(Staging(folder), ignored);
        RecoverUpdate(folder);
        throw;
    }
    fs::remove_all(Backup(folder), ignored);
}

void RecoverUpdate(const fs::path& folder) {
    if (!fs::exists(folder) && fs::exists(Backup(folder))) {
        fs::rename(Backup(folder), folder);
    }
    // Only an installation that did not end leaves these: an unfinished new folder, or the old one after
    // the swap. What cannot be removed now is tried again at the next start.
    std::error_code ignored;
    fs::remove_all(Staging(folder), ignored);
    fs::remove_all(Backup(folder), ignored);
}

}  // namespace moraine
