/*
 * Downloads a small descriptor, then the archive it names, and has the archive unpacked into a
 * folder that belongs to the running application version. `Check` does this work but does not
 * touch the file index. `CheckFiles` fills that index from the folder, and `Has` and `Get` answer
 * from it, so newly installed files reach them only after a later scan. Two preferences remember
 * which update is installed and which application version recorded it.
 */
#include "online/soft_update/soft_update_controller.hpp"

#include <fstream>

#include <fmt/format.h>

#include "engine/core/worker.hpp"
#include "engine/data/binding.hpp"
#include "engine/data/digest.hpp"
#include "engine/data/file.hpp"
#include "engine/data/zip.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/logger.hpp"
#include "foundation/settings.hpp"
#include "foundation/utils/version_origin.hpp"
#include "online/soft_update/update_descriptor.hpp"
#include "online/soft_update/update_folder.hpp"

namespace moraine {

namespace {

namespace fs = std::filesystem;

// Holds the installed update's number, while the key below holds the application version at the
// time of recording. `WithdrawIfGameChanged` compares the latter with the running version.
constexpr const char* SoftUpdateKey = "SoftUpdateVersion";
constexpr const char* GameVersionKey = "GameVersion";
constexpr std::size_t MaxDescriptorBytes = std::size_t{64} << 10;
constexpr std::chrono::seconds TimeLimit{4};

}  // namespace

SoftUpdateController::SoftUpdateController(ILogger<SoftUpdateController>& logger, const Settings& settings,
                                           engine::Platform& platform)
    : _logger(logger), _settings(settings), _platform(platform), _httpClient(settings.CaFile) {}

int SoftUpdateController::GetSoftUpdateVersion(const engine::Preferences& preferences) {
    return preferences.GetInt(SoftUpdateKey);
}

void SoftUpdateController::SetSoftUpdateVersion(engine::Preferences& preferences, int version) {
    preferences.SetInt(SoftUpdateKey, version);
}

void SoftUpdateController::DropSoftUpdate(engine::Preferences& preferences) {
    SetSoftUpdateVersion(preferences, 0);
}

bool SoftUpdateController::Has(const std::string& filename) const {
    return _updateFiles.contains(filename);
}

std::string SoftUpdateController::Get(const std::string& filename) const {
    if (!Has(filename)) {
        throw std::out_of_range("The soft update has no file " + filename);
    }
    // The mark is cut off here, whereas `GetStream` hands out the file's bytes unchanged.
    return WithoutByteOrderMark(engine::ReadFile(_updateFiles.at(filename)));
}

std::unique_ptr<std::istream> SoftUpdateController::GetStream(const std::string& filename) const {
    // A name with folders in it could lead out of the version folder, since it is appended to the
    // path as it stands.
    if (!engine::IsBareFileName(filename)) {
        throw std::invalid_argument(filename + " is not a bare file name");
    }
    // Goes to the disk and not to the index, so it also finds files installed since the last scan.
    const fs::path path = VersionFolder() / filename;
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*stream) {
        throw std::system_error(errno, std::generic_category(), path.string());
    }
    return stream;
}

engine::Task<> SoftUpdateController::Check() {
    // A failed update is only logged, and the game goes on with what it has. The `std::exception`
    // handler must stay last, as it would also take any of the types above that derive from it.
    try {
        co_await FetchAndInstall();
    } catch (const HttpTimeoutError& error) {
        _logger.LogWarn(fmt::format("soft update: {}", error.what()));
    } catch (const HttpRequestError& error) {
        _logger.LogWarn(fmt::format("soft update Ошибка HTTP-запроса: {}", error.what()));
    } catch (const HttpCancelledError& error) {
        _logger.LogWarn(fmt::format("soft update Запрос был отменен: {}", error.what()));
    } catch (const std::exception& error) {
        _logger.LogWarn(fmt::format("soft update Неожиданная ошибка: {}", error.what()));
    }
}

void SoftUpdateController::CheckFiles() {
    try {
        // Must come before the test for the folder: after an interrupted swap the previous update
        // exists only under its backup name until this puts it back.
        RecoverUpdate(VersionFolder());
        if (!fs::exists(VersionFolder())) {
            return;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(VersionFolder())) {
            if (entry.is_regular_file()) {
                // A repeated scan overwrites entries of the same name and removes none. The
                // archive is kept in the folder beside its files, so it gets an entry too.
                _updateFiles.insert_or_assign(entry.path().filename().string(), entry.path());
            }
        }
    } catch (const std::exception&) {
        // Entries added before the failure stay in the index.
        _logger.Log("soft update scan error");
    }
}

fs::path SoftUpdateController::UpdatesFolder() const {
    return _platform.FilesPath() / "updates";
}

// With one folder per application version, files made for version 120 are not picked up by version
// 121.
fs::path SoftUpdateController::VersionFolder() const {
    return UpdatesFolder() / std::to_string(VersionOrigin::GetIntAppVersion());
}

// For version 120 in a test build, the descriptor's path is
// /projects/moraine-test/softupdates/android/120/update.json.
std::string SoftUpdateController::UrlOf(const std::string& filename) const {
    return engine::JoinUrl(_settings.StaticHost, fmt::format("/projects/moraine{}/softupdates/android/{}/{}",
                                                             VersionOrigin::IsReleaseVersion() ? "" : "-test",
                                                             VersionOrigin::GetIntAppVersion(), filename));
}

engine::Task<> SoftUpdateController::FetchAndInstall() {
    _httpClient.SetTimeout(TimeLimit);
    const UniResponse response =
        co_await _httpClient.GetAsync(UrlOf(DescriptorName), {TimeLimit, MaxDescriptorBytes}, -1);
    if (!response.IsSuccessStatusCode()) {
        // An unsuccessful status may simply mean that there is no update for this version, so what
        // an earlier application version left behind is cleared here.
        WithdrawIfGameChanged();
        _logger.Log(
            fmt::format("soft update: network error or no soft updates, code: {}", response.StatusCode()));
        co_return;
    }
    const SoftUpdateJsonWrapper descriptor = ReadDescriptor(co_await response.GetStringAsync());
    // Brings back an update stranded in mid-swap, so that the check below can find its archive and
    // spare a download.
    RecoverUpdate(VersionFolder());
    // The installation makes the folder: a download that fails or is refused leaves none behind.
    if (fs::exists(VersionFolder() / descriptor.ArchiveName())) {
        // The archive is written into the staging folder last, before the swap, so finding 7.zip
        // here means that update 7 was installed completely. Recording it again also restores a
        // number that `DropSoftUpdate` had set to 0.
        RecordVersion(descriptor.version);
    } else {
        co_await DownloadArchive(descriptor);
    }
}

// The descriptor is taken by value so that the coroutine owns it across its suspensions.
engine::Task<> SoftUpdateController::DownloadArchive(SoftUpdateJsonWrapper descriptor) {
    engine::HttpResponse reply = co_await engine::TransferAsync({.Url = UrlOf(descriptor.ArchiveName()),
                                                                 .CaFile = _settings.CaFile,
                                                                 .Timeout = TimeLimit,
                                                                 .MaxBytes = MaxSoftUpdateBytes});
    if (!reply.IsSuccess()) {
        _logger.Log(reply.IsAnswered() ? fmt::format("HTTP status {}", reply.Status) : reply.Error);
        _logger.LogError("soft update: zip error");
        co_return;
    }
    // The CRC-32s of the archive and of the descriptor, when they differ and nothing was installed.
    const auto mismatch =
        co_await engine::RunOnWorker([descriptor, folder = VersionFolder(), archive = std::move(reply.Body)] {
            const std::uint32_t crc = engine::Crc32(archive);
            const std::uint64_t expected = ParseCrc(descriptor.crc);
            // The expected value has 64 bits, so a descriptor with more than eight significant
            // digits fails to match instead of being cut down to a value that might.
            if (crc != expected) {
                return std::optional(std::pair(crc, expected));
            }
            InstallUpdate(folder, descriptor.ArchiveName(), archive);
            // The type is spelled out because both returns of the lambda must deduce the same one;
            // `std::nullopt` would not compile.
            return std::optional<std::pair<std::uint32_t, std::uint64_t>>();
        });
    if (mismatch) {
        _logger.LogError(
            fmt::format("soft update: zip crc error, the archive's is {:x} and the descriptor's {:x}",
                        mismatch->first, mismatch->second));
        co_return;
    }
    // Reached only once the files are in place, so a refused archive changes neither this flag nor
    // the recorded version.
    NeedValidateState = descriptor.needValidate;
    RecordVersion(descriptor.version);
}

// Acts only when both keys exist and the versions differ, say 120 recorded and 121 running. It
// then removes the folders of all application versions, not just the old one.
void SoftUpdateController::WithdrawIfGameChanged() {
    const engine::Preferences& preferences = _platform.Prefs();
    if (preferences.HasKey(SoftUpdateKey) && preferences.HasKey(GameVersionKey) &&
        preferences.GetInt(GameVersionKey) != VersionOrigin::GetIntAppVersion()) {
        std::error_code ignored;
        fs::remove_all(UpdatesFolder(), ignored);
        // Also stores the running version, so the next call finds the two equal and does nothing.
        RecordVersion(0);
    }
}

void SoftUpdateController::RecordVersion(int version) {
    // Written together with the update's number, since `WithdrawIfGameChanged` relies on the pair.
    _platform.Prefs().SetInt(GameVersionKey, VersionOrigin::GetIntAppVersion());
    SetSoftUpdateVersion(_platform.Prefs(), version);
}

}  // namespace moraine
