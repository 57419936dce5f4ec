/*
 * Holds the state that the statistics controllers share: session key, event counter, session and
 * enter counts, device id and clocks. They take it by reference, so an event index drawn by one is
 * not drawn again by another. Data about the player is reached through a user controller that is
 * set after construction. StatisticEnterController moves the object on to a new session by calling
 * ResetTimer, UpdateSessionKey and IncrementSessionCount in turn.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/container.hpp"
#include "engine/core/time.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class ABTestController;
class IUserController;
class UserData;
struct StatisticData;

// The session, device, install and time data that fill every event's common fields. Times are Unix seconds.
class StatisticDataAccess {
public:
    static constexpr const char* InGameKey = "InGameKey";
    static constexpr const char* SessionCountKey = "SessionCount";
    static constexpr const char* EnterCountKey = "EnterCount";

    StatisticDataAccess(engine::Platform& platform, engine::Lazy<ABTestController> abTestController);

    static std::string GetGuid();
    static std::string PrepareDeviceId(std::string deviceId);
    // Whole seconds since 1970 of a clock reading without a time zone.
    static std::int64_t DateTimeToTimestamp(std::chrono::local_time<std::chrono::milliseconds> dateTime);

    // Keeps only the address, so the controller must outlive this object or be replaced here
    // first.
    void SetUserController(IUserController& userController) { _userController = &userController; }
    // Null, empty or 0 until the user has loaded.
    UserData* GetUserData() const;
    StatisticData* GetUserStatisticData() const;
    std::string GetUserId() const;
    std::string GetUserDataToString() const;
    int GetInstallVersion() const;
    int GetInstallSoftUpdate() const;
    int GetUserGroup() const;
    int GetUserGroupBySlot(int slot) const;

    const std::string& GetDeviceId() const { return _deviceId; }
    std::string GetAppId() const;
    int GetSoftUpdateVersion() const;

    const std::string& GetSessionKey() const { return _sessionKey; }
    void UpdateSessionKey() { _sessionKey = GetGuid(); }
    // The index that the next IncreaseEventIndex call will hand out, not the one handed out last.
    int GetCurrentEventIndex() const { return _eventIndex; }
    // Returns the value from before the step: the first call returns 0 and leaves 1 for the next
    // event.
    int IncreaseEventIndex() { return _eventIndex++; }
    int GetSessionCount() const { return _sessionCount; }
    int GetEnterCount() const { return _enterCount; }
    void IncrementSessionCount();
    void IncrementEnterCount();

    std::int64_t GetMillisecondsFromStart() const { return _startAppStopWatch.ElapsedMilliseconds(); }
    // Whole seconds, rounded down: 1999 ms gives 1.
    std::int64_t GetSecondsFromStart() const { return GetMillisecondsFromStart() / 1000; }
    // With 90500 ms on the stopwatch and 30 s carried over, this gives 90 + 30 = 120.
    std::int64_t GetInGameTime() const { return GetSecondsFromStart() + _prevInGameSec; }
    void UpdateLastInGameTime();
    void ResetTimer();

    static std::int64_t GetLocalTimeUtc();
    // The wall clock, read as if it were UTC.
    std::int64_t GetLocalTime() const;
    // The session's start while the save has none.
    std::int64_t GetInstallTime() const;
    std::int64_t GetInstallDate() const { return GetInstallTime(); }
    void UpdateInstallTime();
    std::int64_t GetTimeFromInstall() const;
    static int GetLifeTimeInDay(std::int64_t installTime);
    static int GetLifeTimeInHours(std::int64_t installTime);
    void UpdateLastActivityTime();

private:
    engine::Platform& _platform;
    engine::Lazy<ABTestController> _abTestController;
    // Not owned, and null until SetUserController is called.
    IUserController* _userController = nullptr;
    engine::Stopwatch _startAppStopWatch;
    std::string _deviceId;
    std::string _sessionKey;
    std::int64_t _enterTime = 0;
    int _eventIndex = 0;
    // Seconds of earlier play, which GetInGameTime adds to the running stopwatch.
    int _prevInGameSec = 0;
    int _enterCount = 0;
    int _sessionCount = 0;
};

}  // namespace moraine
