#pragma once

#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/core/task.hpp"

namespace moraine {

// The current times since the Unix epoch, all in one unit.
struct UserTimeSync {
    std::int64_t ServerTime = 0;
    std::int64_t ServerLocalTime = 0;  // with the player's accepted time zone
    std::int64_t LocalTime = 0;        // the device's clock, UTC
    bool IsSync = false;
};

// Whether the server can be reached, and what time it is there.
class IServerController {
public:
    virtual ~IServerController() = default;

    virtual void ApplicationStart() = 0;
    // The outcome of the latest check; true until one fails. Any thread.
    virtual bool CheckInternet() const = 0;
    // Ends when the first check has set the online flag.
    virtual engine::Task<> FirstCheck() const = 0;
    virtual engine::Task<bool> CheckInternetAsync() = 0;
    virtual UserTimeSync GetServerTimeInSeconds() const = 0;
    virtual UserTimeSync GetServerTimeInMilliseconds() const = 0;
    // Fetches the server's time and re-bases the clock on it; false when it had to be estimated.
    virtual engine::Task<bool> CheckServerTime() = 0;
    virtual void TrySyncTime() = 0;

    // True for online.
    engine::Event<bool> InternetStateChanged;
};

}  // namespace moraine
