/*
 * Holds the running game's clock, seed, frame times and per-type objects. The constructor
 * publishes the runtime through `current`, by which `PerGame` and `Time` find it; `BeginFrame`
 * then advances the times and `Slot` makes objects on demand. Destruction stops the tasks first,
 * then destroys the objects from newest to oldest.
 */
#include "engine/core/runtime.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/worker_pool.hpp"

namespace engine {

namespace {

std::atomic<Runtime*> current = nullptr;

}  // namespace

Runtime::Runtime(Clock& clock, std::uint64_t seed) : _clock(clock), _seed(seed) {
    if (current) {
        throw std::logic_error("A game is already running in this process");
    }
    // Must come before the calls below, since `PerGame` reaches its slots through `Current()`.
    current = this;
    Log::Reset();
    // Made first so that they go last.
    Scheduler::Current();
    WorkerPool::Current();
}

Runtime::~Runtime() {
    WorkerPool::Current().Discard();
    Scheduler::Current().StopAll();
    while (!_slotsByAge.empty()) {
        // Moved out of the list first, so that the object dies at the end of the pass, when its
        // destructor can still call `PerGame`.
        const auto [type, object] = std::move(_slotsByAge.back());
        _slotsByAge.pop_back();
        _slots.erase(type);
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("No game is running");
    }
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

void Runtime::BeginFrame(double seconds) {
    ++_frame;
    _unscaledDelta = seconds;
    // At a scale of 0.5, a frame of 0.02 seconds adds 0.01 to `_now` and 0.02 to `_unscaledNow`.
    _delta = seconds * _timeScale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    _clock.OnFrame(seconds);
}

void* Runtime::Slot(TypeId type, std::shared_ptr<void> (*make)()) {
    const std::lock_guard lock(_slotsMutex);
    if (const auto slot = _slots.find(type); slot != _slots.end()) {
        return slot->second;
    }
    std::shared_ptr<void> object = make();
    // Entered only after `make` has returned: whatever the constructor itself asked for is then
    // older and outlives this object. Such nested requests are why the mutex is recursive.
    _slots.emplace(type, object.get());
    return _slotsByAge.emplace_back(type, std::move(object)).second.get();
}

}  // namespace engine
