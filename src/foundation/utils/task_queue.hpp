#pragma once

#include <future>
#include <limits>
#include <type_traits>

#include "engine/core/task.hpp"

namespace moraine {

// A ticket gate that the frame loop polls.
class AsyncSemaphore : public engine::Scope {
public:
    // Takes a ticket at once and ends on its turn, never within the call.
    engine::Task<> WaitAsync();
    void Release();

private:
    int _currentTaskIndex = 0;
    int _waitingTaskCount = 0;
};

// Runs jobs strictly one after another, in the order of their arrival. A failing job fails only its own task.
class TaskQueue : public engine::Scope {
public:
    ~TaskQueue() { Cancel(); }

    // `taskGenerator` is called on the job's turn, returns a task, and is kept until that has ended.
    template <class Generator>
    std::invoke_result_t<Generator&> Enqueue(Generator taskGenerator) {
        using Job = std::invoke_result_t<Generator&>;
        // A caller that cancels the task it gets must not take the ticket out of the line.
        return engine::Follow(RunInTurn<Job>(std::move(taskGenerator)));
    }

private:
    struct Turn {
        ~Turn() { Semaphore.Release(); }
        AsyncSemaphore& Semaphore;
    };

    template <class Job, class Generator>
    Job RunInTurn(Generator taskGenerator) {
        co_await _semaphore.WaitAsync();
        const Turn turn{_semaphore};
        co_return co_await taskGenerator();
    }

    AsyncSemaphore _semaphore;
};

namespace WaitHandleExtensions {

// Ends with true when another thread has signalled the handle; cancelled after `timeout` real seconds.
engine::Task<bool> AsTask(std::shared_future<void> handle,
                          double timeout = std::numeric_limits<double>::infinity());

}  // namespace WaitHandleExtensions

}  // namespace moraine
