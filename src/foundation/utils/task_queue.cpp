/*
 * Lets tasks wait for a numbered turn or a thread's signal by polling once per frame, so the frame
 * loop is never blocked.
 */
#include "foundation/utils/task_queue.hpp"

#include "engine/core/time.hpp"

namespace moraine {

engine::Task<> AsyncSemaphore::WaitAsync() {
    // The count includes the holder: with turn 3 running and ticket 4 waiting, the next is 5.
    const int ticket = _currentTaskIndex + _waitingTaskCount++;
    do {
        co_await engine::NextFrame();
    } while (_currentTaskIndex < ticket);
}

void AsyncSemaphore::Release() {
    // Numbering restarts at 0 once no ticket is out.
    _currentTaskIndex = --_waitingTaskCount > 0 ? _currentTaskIndex + 1 : 0;
}

engine::Task<bool> WaitHandleExtensions::AsTask(std::shared_future<void> handle, double timeout) {
    const double deadline = engine::Time::MonotonicSeconds() + timeout;
    while (handle.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (engine::Time::MonotonicSeconds() >= deadline) {
            throw engine::Cancelled();
        }
        co_await engine::NextFrame();
    }
    co_return true;
}

}  // namespace moraine
