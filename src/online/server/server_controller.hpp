#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "engine/core/time.hpp"
#include "foundation/logger.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "online/http/uni_http_client.hpp"
#include "online/server/i_server_controller.hpp"
#include "online/server/time_sync_controller.hpp"

namespace moraine {

struct Settings;

// Asks the time checker every five seconds for the online flag, and carries the server's time forward on a
// stopwatch between synchronisations, so that setting the device's clock does not move it.
class ServerController final : public IServerController, public IOnUserInitialize, public engine::Scope {
public:
    ServerController(IUserController& userController, ILogger<ServerController>& logger,
                     const Settings& settings, engine::Platform& platform);
    ~ServerController() override { Cancel(); }

    void ApplicationStart() override { _stopwatch.Start(); }
    bool CheckInternet() const override { return !_noInternet; }
    engine::Task<> FirstCheck() const override { return _firstCheck.GetTask(); }
    engine::Task<bool> CheckInternetAsync() override;
    UserTimeSync GetServerTimeInSeconds() const override;
    UserTimeSync GetServerTimeInMilliseconds() const override;
    UserTimeSync GetServerTimeInMilliSeconds() const { return GetServerTimeInMilliseconds(); }
    engine::Task<bool> CheckServerTime() override;
    void TrySyncTime() override;

    void OnUserDataLoad(IUserData& userData) override;
    void OnApplicationFocus();

    // Run once, by the next cycle that finds the server.
    std::function<void()> InternetReturn;

private:
    // A server time, and what the stopwatch read at that moment.
    struct TimeMark {
        std::int64_t Timestamp = 0;
        std::int64_t Elapsed = 0;
    };

    engine::Task<> WatchInternet();
    void AnnounceInternetState();
    // Sets the online flag, and yields the server's time if it told one.
    engine::Task<std::optional<std::int64_t>> CheckTask();
    engine::Task<> SyncTime();
    engine::Task<> CopyTimesEverySecond();
    void UpdateLocalTime();
    void UpdateCheatOffset();

    IUserController& _userController;
    ILogger<ServerController>& _logger;
    engine::Platform& _platform;
    UniHttpClient _httpClient;
    std::string _serverUrl;

    std::atomic<bool> _noInternet = false;
    engine::TaskSource<> _firstCheck;
    bool _announcedOnline = true;

    engine::Stopwatch _stopwatch;
    std::optional<TimeMark> _mark;  // empty until the first check of the time has ended
    std::int64_t _cheatOffset = 0;
    std::optional<TimeSyncController> _timeSyncController;  // made when the user has loaded
};

}  // namespace moraine
