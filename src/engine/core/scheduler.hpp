#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/task.hpp"

namespace engine {

// Keeps suspended coroutines alive and checks their waits once a frame.
class Scheduler {
public:
    // A wait that lasts until `isOver` answers true, first asked in the next frame.
    static Task<> Wait(std::function<bool()> isOver);
    static Scheduler& Current();

    void Update();
    void StopAll();
    int TaskCount() const { return static_cast<int>(_coroutines.size()); }

private:
    friend class detail::TaskState;

    struct PolledWait : detail::ResultState<void> {
        std::function<bool()> IsOver;
        std::int64_t BeganInFrame = 0;
    };

    static void Poll(PolledWait& wait);

    std::uint64_t _lastId = 0;
    std::map<std::uint64_t, std::shared_ptr<detail::TaskState>> _coroutines;
    std::vector<std::weak_ptr<PolledWait>> _waits;
    std::vector<std::weak_ptr<detail::TaskState>> _abandoned;  // what they awaited was cancelled
};

}  // namespace engine
