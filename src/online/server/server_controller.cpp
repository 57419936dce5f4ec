/*
 * Keeps an online flag and a server clock, both fed from one time-checker address. A loop started
 * in the constructor polls it, sets the flag and tells listeners of changes. CheckServerTime pins
 * an answer to the stopwatch, which ApplicationStart must have started for the time to advance,
 * and the getters work out the current time from that pair. Once a user has loaded, a second loop
 * copies the times into the user's data.
 */
#include "online/server/server_controller.hpp"

#include <fmt/format.h>

#include "engine/data/number_text.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/settings.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/version_origin.hpp"

namespace moraine {
namespace {

constexpr const char* ReleasePath = "/projects/emberglade/timeChecker.php";
constexpr const char* TestPath = "/projects/emberglade-test/softupdates/timeChecker.php";
constexpr std::chrono::seconds TimeLimit{4};
constexpr float SecondsBetweenChecks = 5;
constexpr std::int64_t Minute = 60'000;
// The end of the year 9999. Sums of a few such times cannot overflow.
constexpr std::int64_t LatestTime = 253'402'300'799'999;

std::optional<std::int64_t> ParseWithin(std::string_view text, std::int64_t limit) {
    const auto number = engine::ParseInt64(text);
    return number && *number >= -limit && *number <= limit ? number : std::nullopt;
}

}  // namespace

ServerController::ServerController(IUserController& userController, ILogger<ServerController>& logger,
                                   const Settings& settings, engine::Platform& platform)
    : _userController(userController),
      _logger(logger),
      _platform(platform),
      _httpClient(settings.CaFile),
      _serverUrl(
          engine::JoinUrl(settings.StaticHost, VersionOrigin::IsReleaseVersion() ? ReleasePath : TestPath)) {
    _httpClient.SetTimeout(TimeLimit);
    WatchInternet();
    _userController.AddOnLoadState(*this);
}

engine::Task<> ServerController::WatchInternet() {
    while (true) {
        try {
            co_await CheckTask();
            // Done before the callbacks run, so one that throws cannot hold up those waiting on
            // FirstCheck.
            _firstCheck.SetResult();
            AnnounceInternetState();
            // Counted from the end of a check, so checks that use up their 4-second limit start
            // about 9 seconds apart.
            co_await engine::Delay(SecondsBetweenChecks);
        } catch (const std::exception& error) {
            _logger.LogError(error.what());
        }
    }
}

// Each step is noted before its callback runs, so one that throws cannot make the loop spin.
void ServerController::AnnounceInternetState() {
    const bool online = CheckInternet();
    if (online && InternetReturn) {
        _logger.Log("internet return");
        // Emptied before the call, so the callback may set a new one for a later cycle.
        std::exchange(InternetReturn, nullptr)();
    }
    // _announcedOnline starts as true, so a first check that succeeds raises nothing and one that
    // fails raises false.
    if (std::exchange(_announcedOnline, online) != online) {
        InternetStateChanged.Raise(online);
    }
}

engine::Task<std::optional<std::int64_t>> ServerController::CheckTask() {
    try {
        if (!_serverUrl.empty()) {
            const UniResponse response = co_await _httpClient.GetAsync(_serverUrl, {TimeLimit}, -1);
            if (response.IsSuccessStatusCode()) {
                // A success status means online even when the body holds no time. Should reading
                // the body throw, the flag is set back to offline below.
                _noInternet = false;
                const auto time = ParseWithin(co_await response.GetStringAsync(), LatestTime);
                co_return time == -1 ? std::nullopt : time;
            }
        }
    } catch (const HttpTimeoutError& error) {
        _logger.LogWarn(fmt::format("check internet: check internet: {}", error.what()));
    } catch (const HttpRequestError& error) {
        _logger.LogWarn(fmt::format("check internet ошибка HTTP-запроса: {}", error.what()));
    } catch (const HttpCancelledError& error) {
        _logger.LogWarn(fmt::format("check internet был отменен: {}", error.what()));
    } catch (const std::exception& error) {
        _logger.LogWarn(fmt::format("check internet неожиданная ошибка: {}", error.what()));
    }
    _noInternet = true;
    co_return std::nullopt;
}

// Changes the flag without raising the event; the next cycle of WatchInternet announces a change
// that still holds then.
engine::Task<bool> ServerController::CheckInternetAsync() {
    if (_platform.IsNetworkReachable()) {
        co_await CheckTask();
    } else {
        _noInternet = true;
    }
    co_return CheckInternet();
}

engine::Task<bool> ServerController::CheckServerTime() {
    const std::optional<std::int64_t> answer = co_await CheckTask();
    // Without an answer the time runs on from the last one, or from the device's clock if there never was
    // one.
    if (answer || !_mark) {
        _mark = TimeMark{answer.value_or(engine::Time::UtcMilliseconds()), _stopwatch.ElapsedMilliseconds()};
    }
    if (answer && _timeSyncController) {
        _timeSyncController->SetTimeZoneOffset();
    }
    co_return answer.has_value();
}

UserTimeSync ServerController::GetServerTimeInMilliseconds() const {
    // A mark of 1,700,000,000,000 taken at a stopwatch reading of 2,000 gives 1,700,000,003,000 at
    // 5,000, if the offset is 0. With no mark yet both its parts are 0, and a reading of 5,000
    // gives just 5,000.
    const TimeMark mark = _mark.value_or(TimeMark{});
    const std::int64_t serverTime =
        mark.Timestamp + _cheatOffset + _stopwatch.ElapsedMilliseconds() - mark.Elapsed;
    return {.ServerTime = serverTime,
            .ServerLocalTime = serverTime + (_timeSyncController ? _timeSyncController->TimeZoneOffset() : 0),
            .LocalTime = engine::Time::UtcMilliseconds(),
            .IsSync = _timeSyncController && _timeSyncController->TimeSync()};
}

UserTimeSync ServerController::GetServerTimeInSeconds() const {
    const UserTimeSync times = GetServerTimeInMilliseconds();
    return {times.ServerTime / 1000, times.ServerLocalTime / 1000, times.LocalTime / 1000, times.IsSync};
}

void ServerController::OnUserDataLoad(IUserData& userData) {
    // Must be read before emplace fills the optional, or the copying loop would not start at all.
    // Later loads replace the controller but must not start another loop beside the running one.
    const bool isFirstLoad = !_timeSyncController;
    _timeSyncController.emplace(*this, userData, _platform);
    if (isFirstLoad) {
        CopyTimesEverySecond();
    }
    UpdateCheatOffset();
    TrySyncTime();
}

void ServerController::OnApplicationFocus() {
    if (_timeSyncController) {
        _timeSyncController->OnApplicationFocus();
    }
}

void ServerController::TrySyncTime() {
    if (_timeSyncController) {
        SyncTime();
    }
}

// Dereferences the optional unchecked, so it must be reached through TrySyncTime. The copy at the
// end gives the user's data the result without waiting for the next one-second tick.
engine::Task<> ServerController::SyncTime() {
    _timeSyncController->Reset();
    co_await _timeSyncController->Sync();
    _timeSyncController->TrySync();
    UpdateLocalTime();
}

engine::Task<> ServerController::CopyTimesEverySecond() {
    while (true) {
        UpdateLocalTime();
        co_await engine::Delay(1);
    }
}

void ServerController::UpdateLocalTime() {
    if (IUserData* user = _userController.User()) {
        const UserTimeSync times = GetServerTimeInMilliseconds();
        user->LocalTime = times.LocalTime;
        user->ServerTime = times.ServerTime;
        user->ServerLocalTime = times.ServerLocalTime;
    }
}

void ServerController::UpdateCheatOffset() {
    // The limit comes to 4,223,371,679 minutes, which keeps the product below within LatestTime. A
    // stored "90" gives 5,400,000 ms and a negative number sets the time back; unusable text
    // leaves the offset as it was.
    if (const auto minutes =
            ParseWithin(_platform.Prefs().GetString("serverTimeOffset"), LatestTime / Minute)) {
        _cheatOffset = *minutes * Minute;
    }
}

}  // namespace moraine
