#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/core/type_id.hpp"

namespace engine {

// What lies behind `Time`, `Random`, tasks and `PerGame` for one game. There is one at a time; `World` owns
// it.
class Runtime {
public:
    Runtime(Clock& clock, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static bool Exists();

    Clock& GetClock() const { return _clock; }
    std::uint64_t Seed() const { return _seed; }
    std::thread::id MainThread() const { return _mainThread; }

    void BeginFrame(double seconds);
    void* Slot(TypeId type, std::shared_ptr<void> (*make)());

    // A task failed and went without anybody having looked. With no subscriber the failure is logged.
    Event<const std::exception_ptr&> OnUnobservedError;

private:
    friend class Time;

    Clock& _clock;
    std::uint64_t _seed;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::int64_t _frame = 0;
    double _delta = 0;
    double _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    float _timeScale = 1;

    std::recursive_mutex _slotsMutex;
    std::unordered_map<TypeId, void*> _slots;
    std::vector<std::pair<TypeId, std::shared_ptr<void>>> _slotsByAge;
};

// The running game's one `T`, made on first use and gone with the game: the home of class-wide state.
// Services do not belong here; they come through constructors.
template <class T>
T& PerGame() {
    return *static_cast<T*>(Runtime::Current().Slot(
        TypeIdOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace engine
