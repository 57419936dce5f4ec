#pragma once

#include <cstdint>

#include "engine/core/task.hpp"
#include "foundation/user/user_data_fwd.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class IServerController;

// Re-bases the server clock at a steady rhythm, and decides the player's time zone: a new one counts only
// five days after it was first seen, so that changing it back and forth gains nothing.
class TimeSyncController : public engine::Scope {
public:
    TimeSyncController(IServerController& serverController, IUserData& userData,
                       const engine::Platform& platform);

    // Whether the latest synchronisation succeeded.
    bool TimeSync() const { return _timeSync; }
    // Milliseconds.
    std::int64_t TimeZoneOffset() const { return _timeZoneOffset; }

    engine::Task<> Sync();
    // Synchronises again and again, until a `Reset` finds it waiting.
    engine::Task<> TrySync();
    void Reset();
    engine::Task<> OnApplicationFocus();
    // Applies the time-zone rule; to be called after every successful check of the time.
    void SetTimeZoneOffset();

private:
    void ChangeTimeZoneMark(std::int64_t serverTime, std::int64_t timeZone);
    void ChangeTempTimeZoneMark(std::int64_t serverTime, std::int64_t timeZone);

    IServerController& _serverController;
    IUserData& _userData;
    const engine::Platform& _platform;
    std::int64_t _timeZoneOffset = 0;
    float _countdown = 0;  // minutes
    bool _timeSync = false;
    engine::Task<> _wait;
};

}  // namespace moraine
