#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/task.hpp"

namespace engine {

namespace detail {
// `work` runs on a worker thread; both functions are destroyed, and `done` is called, on the main thread.
void StartWork(std::function<void()> work, std::function<void(std::exception_ptr)> done);
}  // namespace detail

// Runs `work` on another thread and ends on the main one. The work runs to its end even if nobody waits any
// more, so it must own all that it uses.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnWorker(Work work) {
    auto state = std::make_shared<detail::ResultState<T>>();
    detail::StartWork(
        [work = std::make_shared<Work>(std::move(work)), result = state.get()] {
            if constexpr (std::is_void_v<T>) {
                (void)result;
                (*work)();
            } else {
                result->Value.emplace((*work)());
            }
        },
        [state](std::exception_ptr error) { error ? state->Fail(std::move(error)) : state->Succeed(); });
    return Task<T>(std::move(state));
}

// Any thread: runs `action` with the main thread's next tasks. Dropped if the game ends first.
void PostToMainThread(std::function<void()> action);
bool IsMainThread();

// Blocks until all work begun so far has run. Its tasks still end with the next frame.
void WaitForWorkers();

}  // namespace engine
