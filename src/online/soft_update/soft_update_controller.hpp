#pragma once

#include <filesystem>
#include <map>

#include "online/http/uni_http_client.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"

namespace engine {
class Platform;
class Preferences;
}  // namespace engine

namespace moraine {

template <class T>
class ILogger;
struct Settings;
struct SoftUpdateJsonWrapper;

// Fetches the soft update of this application version from the static host, and serves its files.
class SoftUpdateController final : public ISoftUpdateController, public engine::Scope {
public:
    SoftUpdateController(ILogger<SoftUpdateController>& logger, const Settings& settings,
                         engine::Platform& platform);

    // The installed version, 0 for none. Any thread.
    static int GetSoftUpdateVersion(const engine::Preferences& preferences);
    static void SetSoftUpdateVersion(engine::Preferences& preferences, int version);
    // Only the reported version becomes 0: the files go on serving.
    static void DropSoftUpdate(engine::Preferences& preferences);

    bool Has(const std::string& filename) const override;
    std::string Get(const std::string& filename) const override;
    std::unique_ptr<std::istream> GetStream(const std::string& filename) const override;
    engine::Task<> Check() override;
    void CheckFiles() override;

    // The descriptor's "needValidate", if an archive was installed during this run.
    bool NeedValidateState = false;

private:
    std::filesystem::path UpdatesFolder() const;
    std::filesystem::path VersionFolder() const;
    std::string UrlOf(const std::string& filename) const;
    engine::Task<> FetchAndInstall();
    engine::Task<> DownloadArchive(SoftUpdateJsonWrapper descriptor);
    void WithdrawIfGameChanged();
    void RecordVersion(int version);

    ILogger<SoftUpdateController>& _logger;
    const Settings& _settings;
    engine::Platform& _platform;
    UniHttpClient _httpClient;
    std::map<std::string, std::filesystem::path> _updateFiles;
};

}  // namespace moraine
