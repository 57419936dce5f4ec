/*
 * Runs the life of a task, which starts pending, settles once and wakes those awaiting it. `Begin`
 * registers a coroutine with the scheduler; it then alternates between `SuspendOn` and `Resume`,
 * and leaves through `Finish` or `Stop`, both of which destroy its frame in `Unwind` before
 * `Settle` publishes the outcome. Success and failure resume awaiters inside `Settle`, while
 * cancellation leaves them to `Scheduler::Update`. The combinators and waits at the end build on
 * conditions that the scheduler polls.
 */
#include "engine/core/task.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/core/time.hpp"

namespace engine {

namespace detail {

TaskState::~TaskState() {
    if (_status != TaskStatus::Failed || _errorObserved) {
        return;
    }
    // A task can outlive its game, in which case the log is the only place left for the error.
    if (Runtime::Exists() && Runtime::Current().OnUnobservedError.HasSubscribers()) {
        Guarded([this] { Runtime::Current().OnUnobservedError.Raise(_error); });
    } else {
        Log::Write(LogLevel::Exception, ErrorText(_error), Log::Place::current());
    }
}

void TaskState::Succeed() {
    Settle(TaskStatus::Succeeded);
}

void TaskState::Fail(std::exception_ptr error) {
    // Checked before storing, so that a late failure cannot replace the first outcome's error.
    if (_status == TaskStatus::Pending) {
        _error = std::move(error);
        Settle(TaskStatus::Failed);
    }
}

void TaskState::Stop() {
    if (_status != TaskStatus::Pending) {
        return;
    }
    _stopRequested = true;
    // A running coroutine cannot be destroyed from within, so the request waits for its next
    // `SuspendOn` or for `Finish`.
    if (!_running) {
        // The frame's promise and the scheduler both hold this state, and `Unwind` releases both.
        const auto self = shared_from_this();
        Unwind();
        Settle(TaskStatus::Cancelled);
    }
}

void TaskState::ThrowUnlessSucceeded() {
    switch (_status) {
        case TaskStatus::Succeeded:
            return;
        case TaskStatus::Failed:
            _errorObserved = true;
            std::rethrow_exception(_error);
        case TaskStatus::Cancelled:
            throw Cancelled();
        case TaskStatus::Pending:
            throw std::logic_error("The task has not finished");
    }
}

void TaskState::Join(const Scope& scope) {
    const auto& state = scope.SharedScopeState();
    if (_status != TaskStatus::Pending) {
        return;
    }
    _scopes.push_back(state);
    if (state->Ended) {
        // A coroutine that is only being set up has no frame to unwind yet.
        _stopRequested = true;
        if (_frame) {
            Stop();
        }
        return;
    }
    // Expired entries are swept only when the list is full, just before it would grow, which keeps
    // joining cheap.
    if (state->Tasks.size() == state->Tasks.capacity()) {
        std::erase_if(state->Tasks, [](const auto& task) { return task.expired(); });
    }
    state->Tasks.push_back(weak_from_this());
}

void TaskState::Begin(std::coroutine_handle<> frame) {
    Scheduler& scheduler = Scheduler::Current();
    _frame = frame;
    _running = true;
    _id = ++scheduler._lastId;
    scheduler._coroutines.emplace(_id, shared_from_this());
}

// False lets the coroutine go on at once, and `await_resume` then delivers the result or throws.
// With a stop requested, it suspends even on a finished task, because a frame must be suspended to
// be destroyed.
bool TaskState::SuspendOn(std::shared_ptr<TaskState> awaited) {
    const bool mustWait = awaited && awaited->_status == TaskStatus::Pending;
    if (!mustWait && !_stopRequested) {
        return false;
    }
    if (mustWait) {
        awaited->_waiters.push_back(weak_from_this());
        // This strong reference keeps a polled wait alive, as the scheduler holds it only weakly.
        _awaited = std::move(awaited);
    }
    // Must precede `Stop`, which would otherwise just repeat the request.
    _running = false;
    if (_stopRequested) {
        Stop();
    }
    return true;
}

void TaskState::NoteException() {
    try {
        throw;
    } catch (const Cancelled&) {
        // An uncaught cancellation counts as a stop, so `Finish` settles as cancelled and nothing
        // is reported.
        _stopRequested = true;
    } catch (...) {
        _error = std::current_exception();
    }
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    // Locals are destroyed before any awaiter goes on. `_running` is still true here, so a `Stop`
    // from their destructors only leaves a request.
    Unwind();
    _running = false;
    // An error outweighs a stop request, and a stop request outweighs success: a coroutine stopped
    // while running ends cancelled even if it reached its end without another wait.
    Settle(_error ? TaskStatus::Failed : _stopRequested ? TaskStatus::Cancelled : TaskStatus::Succeeded);
}

void TaskState::Resume() {
    // Without a frame this is a plain wait or a coroutine already unwound, such as one left in the
    // abandoned list.
    if (!_frame || _running) {
        return;
    }
    const auto self = shared_from_this();
    _awaited.reset();
    _running = true;
    _frame.resume();
}

void TaskState::Settle(TaskStatus status) {
    if (_status != TaskStatus::Pending) {
        return;
    }
    const auto self = shared_from_this();
    // Set before the awaiters run, since they read it in `await_resume`, and so that a nested
    // `Settle` returns at once.
    _status = status;
    for (const auto& entry : std::exchange(_waiters, {})) {
        const auto waiter = entry.lock();
        if (!waiter) {
            continue;
        }
        // Cancellations come out of destructors and teardowns, which must not run other people's code.
        if (status != TaskStatus::Cancelled) {
            waiter->Resume();
        } else if (Runtime::Exists()) {
            Scheduler::Current()._abandoned.push_back(waiter);
        }
    }
}

void TaskState::Unwind() {
    if (!_frame) {
        return;
    }
    // Cleared first, so that a nested `Unwind` from a destructor in the frame does nothing.
    const auto frame = std::exchange(_frame, nullptr);
    // An awaited coroutine of the same scope is stopped along with its awaiter. One that shares no
    // scope runs on, since others may be waiting for it.
    if (const auto awaited = std::exchange(_awaited, nullptr); awaited && SharesScopeWith(*awaited)) {
        awaited->Stop();
    }
    frame.destroy();
    Scheduler::Current()._coroutines.erase(_id);
}

bool TaskState::SharesScopeWith(const TaskState& other) const {
    return std::ranges::find_first_of(_scopes, other._scopes) != _scopes.end();
}

namespace {

// Throws what the task ended with, unless that was success.
bool HasSucceeded(const std::shared_ptr<TaskState>& task) {
    // Null comes from a default `Task` and counts as success.
    if (task && task->Status() == TaskStatus::Pending) {
        return false;
    }
    if (task) {
        task->ThrowUnlessSucceeded();
    }
    return true;
}

}  // namespace

Task<> WhenAll(TaskStates tasks) {
    // Counts through the whole list instead of halting at a pending task, so with {pending,
    // failed} the failure is thrown at once. An empty list gives 0 == 0 and is done immediately.
    return WaitUntil([tasks] { return std::ranges::count_if(tasks, HasSucceeded) == std::ssize(tasks); });
}

Task<int> WhenAny(TaskStates tasks) {
    struct Race : ResultState<int> {
        Task<> Watcher;
    };
    // Not a coroutine, which would keep the waits going after its awaiter has gone.
    auto race = std::make_shared<Race>();
    // The race owns the watcher, which points back only weakly, so dropping the returned task ends
    // both. When several have succeeded, the lowest position wins: {pending, succeeded, succeeded}
    // gives 1.
    race->Watcher = WaitUntil([tasks, weakRace = std::weak_ptr(race)] {
        const auto race = weakRace.lock();
        try {
            const auto first = std::ranges::find_if(tasks, HasSucceeded);
            if (first == tasks.end()) {
                return false;
            }
            race->Value = static_cast<int>(first - tasks.begin());
        } catch (const Cancelled&) {
            race->Stop();
        } catch (...) {
            race->Fail(std::current_exception());
        }
        // Has no effect after `Stop` or `Fail`, as only the first outcome counts.
        race->Succeed();
        return true;
    });
    return Task<int>(std::move(race));
}

}  // namespace detail

namespace {

Task<> DelayOn(double (*now)(), float seconds) {
    constexpr double Tolerance = 1e-5;  // six frames of 1/60 s must reach 0.1f
    // 0.1f is slightly more than 0.1, so the end is set at about 0.09999 after the start. The
    // negated comparison also lets a NaN delay end at its first check instead of never.
    return Scheduler::Wait([now, end = now() + seconds - Tolerance] { return !(now() < end); });
}

}  // namespace

Task<> NextFrame() {
    // The condition is already true; the delay comes from `Update`, which skips waits begun in the
    // current frame.
    return Scheduler::Wait([] { return true; });
}

Task<> Delay(float seconds) {
    return DelayOn(&Time::Now, seconds);
}

Task<> DelayUnscaled(float seconds) {
    return DelayOn(&Time::UnscaledNow, seconds);
}

Task<> WaitUntil(std::function<bool()> condition) {
    auto outcome = std::make_shared<detail::ResultState<void>>();
    try {
        if (!condition()) {
            // From here on the scheduler asks, starting in the next frame. An exception from the
            // first check becomes the task's outcome and does not reach the caller.
            return Scheduler::Wait(std::move(condition));
        }
        outcome->Succeed();
    } catch (const Cancelled&) {
        outcome->Stop();
    } catch (...) {
        outcome->Fail(std::current_exception());
    }
    return Task<>(std::move(outcome));
}

Task<> WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

// The unnamed parameter is needed: the promise's constructor sees it and joins the coroutine to
// that scope. If the scope has already ended, the coroutine stops at the `co_await` and `action`
// is not called.
Task<> After(const Scope&, float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    if (action) {
        action();
    }
}

}  // namespace engine
