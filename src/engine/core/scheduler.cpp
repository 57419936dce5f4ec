/*
 * Polls the pending waits once per update and resumes coroutines whose awaited task was cancelled.
 * `Wait` hands the only strong reference to its caller and keeps a weak one, so a wait that nobody
 * holds lapses by itself. Coroutines are held strongly until they unwind or `StopAll` takes them
 * out.
 */
#include "engine/core/scheduler.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time.hpp"

namespace engine {

Scheduler& Scheduler::Current() {
    return PerGame<Scheduler>();
}

Task<> Scheduler::Wait(std::function<bool()> isOver) {
    auto wait = std::make_shared<PolledWait>();
    wait->IsOver = std::move(isOver);
    wait->BeganInFrame = Time::Frame();
    Current()._waits.push_back(wait);
    return Task<>(std::move(wait));
}

void Scheduler::Update() {
    const std::int64_t frame = Time::Frame();
    // Goes by index because a condition or a resumed coroutine may append waits. Those began in
    // this frame, so the frame check leaves them for the next one.
    for (std::size_t i = 0; i < _waits.size(); ++i) {
        const auto wait = _waits[i].lock();
        if (wait && wait->Status() == TaskStatus::Pending && wait->BeganInFrame < frame) {
            Poll(*wait);
        }
    }
    std::erase_if(_waits, [](const auto& entry) {
        const auto wait = entry.lock();
        return !wait || wait->Status() != TaskStatus::Pending;
    });

    for (std::size_t i = 0; i < _abandoned.size(); ++i) {
        if (const auto task = _abandoned[i].lock()) {
            task->Resume();
        }
    }
    _abandoned.clear();
}

void Scheduler::Poll(PolledWait& wait) {
    try {
        if (!wait.IsOver()) {
            return;
        }
    } catch (const Cancelled&) {
        return wait.Stop();
    } catch (...) {
        return wait.Fail(std::current_exception());
    }
    // Outside the `try`, since this resumes the awaiters, whose code is no part of the condition.
    wait.Succeed();
}

void Scheduler::StopAll() {
    while (!_coroutines.empty()) {
        const auto task = _coroutines.begin()->second;
        // Removed before stopping, so that the loop advances even when `Stop` only leaves a
        // request with a running coroutine.
        _coroutines.erase(_coroutines.begin());
        task->Stop();
    }
    _waits.clear();
    _abandoned.clear();
}

}  // namespace engine
