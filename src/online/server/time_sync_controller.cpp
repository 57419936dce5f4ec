/*
 * Checks the server's time in an endless loop of waiting and syncing, where each result sets the
 * length of the next wait. Regaining focus cuts the wait short, syncs at once and starts a new
 * loop. Separately, the device's time zone is weighed against two records in the user data, one
 * accepted and one candidate, and the accepted one feeds the offset that callers read.
 */
#include "online/server/time_sync_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/user/user_data.hpp"
#include "online/server/i_server_controller.hpp"

namespace moraine {
namespace {

// Both are minutes: 300 seconds after a success, 9 seconds after a failure.
constexpr float SyncCountdown = 5;
constexpr float ErrorSyncCountdown = 0.15f;
constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t TimeForChangeTimeZone = 5 * 24 * Hour;

}  // namespace

TimeSyncController::TimeSyncController(IServerController& serverController, IUserData& userData,
                                       const engine::Platform& platform)
    : _serverController(serverController), _userData(userData), _platform(platform) {
    if (userData.userTimeOffset) {
        // Limits only the copy kept here to 86,400,000 ms either way; the stored record is left as
        // it is. Without a record the offset stays 0.
        _timeZoneOffset = std::clamp(userData.userTimeOffset->TimeZone, -24 * Hour, 24 * Hour);
    }
}

engine::Task<> TimeSyncController::Sync() {
    const bool synced = co_await _serverController.CheckServerTime();
    engine::Log::Info("time synced");
    _timeSync = synced;
    _countdown = synced ? SyncCountdown : ErrorSyncCountdown;
}

engine::Task<> TimeSyncController::TrySync() {
    while (true) {
        // A chain that was restarted while it synchronised would otherwise run twice from then on.
        Reset();
        // `_countdown` starts at 0, so the first wait is empty unless a `Sync` has already set it.
        _wait = engine::Delay(_countdown * 60);
        co_await engine::Task<>(_wait);
        co_await Sync();
    }
}

void TimeSyncController::Reset() {
    _wait.Cancel();
}

engine::Task<> TimeSyncController::OnApplicationFocus() {
    Reset();
    co_await Sync();
    // Not awaited, because the loop has no end. It waits before it syncs, so the `Sync` above has
    // to come first to supply both the fresh time and the countdown.
    TrySync();
}

void TimeSyncController::SetTimeZoneOffset() {
    // The cast to hours drops minutes: an offset of 5 h 30 min becomes 5 h, or 18,000,000 ms.
    const std::int64_t zone =
        std::chrono::duration_cast<std::chrono::hours>(_platform.StandardUtcOffset()).count() * Hour;
    const std::int64_t now = _serverController.GetServerTimeInMilliseconds().ServerTime;
    auto& accepted = _userData.userTimeOffset;
    const auto& candidate = _userData.tempUserTimeOffset;

    // With either record missing, the current zone is accepted at once. Otherwise a candidate
    // first seen at time T is accepted from T + 432,000,000 ms on, if the device is still in that
    // zone.
    if (!accepted || !candidate ||
        (zone == candidate->TimeZone && now - TimeForChangeTimeZone >= candidate->TimeCheckMark)) {
        ChangeTimeZoneMark(now, zone);
        ChangeTempTimeZoneMark(now, zone);
    } else if (zone == accepted->TimeZone) {
        accepted->TimeCheckMark = now;
    } else {
        ChangeTempTimeZoneMark(now, zone);
    }
}

void TimeSyncController::ChangeTimeZoneMark(std::int64_t serverTime, std::int64_t timeZone) {
    _userData.userTimeOffset = UserTimeZoneCheck{timeZone, serverTime};
    _timeZoneOffset = timeZone;
}

void TimeSyncController::ChangeTempTimeZoneMark(std::int64_t serverTime, std::int64_t timeZone) {
    auto& candidate = _userData.tempUserTimeOffset;
    // A zone that is already the candidate keeps its first mark; renewing it on each check would
    // keep the five days from ever running out.
    if (!candidate || candidate->TimeZone != timeZone) {
        candidate = UserTimeZoneCheck{timeZone, serverTime};
    }
}

}  // namespace moraine
