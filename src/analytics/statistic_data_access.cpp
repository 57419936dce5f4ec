/*
 * Supplies the values that analytics events share: ids, launch counters, versions, test groups and
 * times. Counters and in-game time live in the platform's preferences and are read when the object
 * is built, while install and activity times live in the user's own data. That data may be absent,
 * so the getters fall back to an empty text, 0 or the enter time. Times are whole seconds, in UTC
 * except for GetLocalTime.
 */
#include "analytics/statistic_data_access.hpp"

#include "engine/core/random.hpp"
#include "engine/data/json.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "online/soft_update/soft_update_controller.hpp"

namespace moraine {

StatisticDataAccess::StatisticDataAccess(engine::Platform& platform,
                                         engine::Lazy<ABTestController> abTestController)
    : _platform(platform),
      _abTestController(abTestController),
      _deviceId(PrepareDeviceId(platform.DeviceId())),
      _sessionKey(GetGuid()),
      _enterCount(platform.Prefs().GetInt(EnterCountKey)),
      _sessionCount(platform.Prefs().GetInt(SessionCountKey)) {
    ResetTimer();
}

std::string StatisticDataAccess::GetGuid() {
    return engine::NewGuid();
}

std::string StatisticDataAccess::PrepareDeviceId(std::string deviceId) {
    // For example, "a1b2-c3d4" becomes "a1b2c3d4".
    std::erase(deviceId, '-');
    return deviceId;
}

std::int64_t StatisticDataAccess::DateTimeToTimestamp(
    std::chrono::local_time<std::chrono::milliseconds> dateTime) {
    // The cast cuts off the fraction: 1999 milliseconds give 1 second.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

UserData* StatisticDataAccess::GetUserData() const {
    // Null both before a user controller is set and while that controller has no user, so callers
    // have to check.
    return _userController ? _userController->User() : nullptr;
}

StatisticData* StatisticDataAccess::GetUserStatisticData() const {
    UserData* user = GetUserData();
    return user ? &user->StatisticData : nullptr;
}

std::string StatisticDataAccess::GetUserId() const {
    const StatisticData* data = GetUserStatisticData();
    return data ? data->UserId : "";
}

std::string StatisticDataAccess::GetUserDataToString() const {
    const UserData* user = GetUserData();
    return user ? user->Write().Dump() : "";
}

int StatisticDataAccess::GetInstallVersion() const {
    const StatisticData* data = GetUserStatisticData();
    return data ? data->installVersion : 0;
}

int StatisticDataAccess::GetInstallSoftUpdate() const {
    const StatisticData* data = GetUserStatisticData();
    return data ? data->installSoftVersion : 0;
}

int StatisticDataAccess::GetUserGroup() const {
    // An unbound controller must not be dereferenced; group 0 stands in for it.
    return _abTestController.IsBound() ? _abTestController->GetUserGroup() : 0;
}

int StatisticDataAccess::GetUserGroupBySlot(int slot) const {
    return _abTestController.IsBound() ? _abTestController->GetValueBySlot(slot) : 0;
}

std::string StatisticDataAccess::GetAppId() const {
    return _platform.PackageId();
}

int StatisticDataAccess::GetSoftUpdateVersion() const {
    return SoftUpdateController::GetSoftUpdateVersion(_platform.Prefs());
}

void StatisticDataAccess::IncrementSessionCount() {
    _sessionCount = Checked::Add(_sessionCount, 1);
    // Written back at once, because the next launch continues from the stored number.
    _platform.Prefs().SetInt(SessionCountKey, _sessionCount);
}

void StatisticDataAccess::IncrementEnterCount() {
    _enterCount = Checked::Add(_enterCount, 1);
    _platform.Prefs().SetInt(EnterCountKey, _enterCount);
}

void StatisticDataAccess::UpdateLastInGameTime() {
    _platform.Prefs().SetInt(InGameKey, Checked::Narrow<int>(GetInGameTime()));
}

void StatisticDataAccess::ResetTimer() {
    // Stopwatch, enter time and earlier in-game seconds start afresh together. The last is read
    // back from the preferences, so time that UpdateLastInGameTime has not saved is not in it.
    _startAppStopWatch.Restart();
    _enterTime = GetLocalTimeUtc();
    _prevInGameSec = _platform.Prefs().GetInt(InGameKey);
}

std::int64_t StatisticDataAccess::GetLocalTimeUtc() {
    return engine::Time::UtcMilliseconds() / 1000;
}

std::int64_t StatisticDataAccess::GetLocalTime() const {
    const std::chrono::milliseconds utc(engine::Time::UtcMilliseconds());
    // The offset is added to the UTC time itself: 1000 seconds at two hours ahead give 8200. The
    // result must not be compared with the UTC times used elsewhere here.
    return DateTimeToTimestamp(
        std::chrono::local_time<std::chrono::milliseconds>(utc + _platform.UtcOffset()));
}

std::int64_t StatisticDataAccess::GetInstallTime() const {
    const StatisticData* data = GetUserStatisticData();
    // Without a recorded install the current start counts as the install.
    return data && data->installTime != 0 ? data->installTime : _enterTime;
}

std::int64_t StatisticDataAccess::GetTimeFromInstall() const {
    // Now is taken as the enter time plus the seconds since the start, not as a new clock reading.
    // Entered at 1000, 50 seconds in and installed at 400, the result is 650.
    return Checked::Subtract(Checked::Add(_enterTime, GetSecondsFromStart()), GetInstallTime());
}

void StatisticDataAccess::UpdateInstallTime() {
    // An install time is written once; later calls leave it alone, and without a user nothing
    // happens.
    if (StatisticData* data = GetUserStatisticData(); data && data->installTime == 0) {
        data->installTime = _enterTime;
    }
}

int StatisticDataAccess::GetLifeTimeInDay(std::int64_t installTime) {
    // Whole days are counted, so 47 hours give 1. The test keeps an unset install time of 0 from
    // counting as decades since 1970.
    return installTime > 0 ? GetLifeTimeInHours(installTime) / 24 : 0;
}

int StatisticDataAccess::GetLifeTimeInHours(std::int64_t installTime) {
    // Part hours are cut off: 7199 seconds give 1. There is no test for an unset time here, so
    // callers pass a real one.
    return Checked::Narrow<int>(Checked::Subtract(GetLocalTimeUtc(), installTime) / 3600);
}

void StatisticDataAccess::UpdateLastActivityTime() {
    if (StatisticData* data = GetUserStatisticData()) {
        data->lastActivityTime = GetLocalTimeUtc();
    }
}

}  // namespace moraine
