#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/scope.hpp"

namespace engine {

// What a living awaiter of a cancelled task gets. Uncaught, it cancels the awaiter too and is never reported.
struct Cancelled {};

enum class TaskStatus { Pending, Succeeded, Failed, Cancelled };

namespace detail {

// The part of a task that does not depend on its result type.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    virtual ~TaskState();

    TaskStatus Status() const { return _status; }
    void Succeed();
    void Fail(std::exception_ptr error);
    void Stop();
    void ThrowUnlessSucceeded();
    void Join(const Scope& scope);

    // The steps of a coroutine's life.
    void Begin(std::coroutine_handle<> frame);
    bool SuspendOn(std::shared_ptr<TaskState> awaited);
    void NoteException();
    void Finish();
    void Resume();

private:
    void Settle(TaskStatus status);
    void Unwind();
    bool SharesScopeWith(const TaskState& other) const;

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _error;
    bool _errorObserved = false;
    bool _running = false;
    bool _stopRequested = false;
    std::uint64_t _id = 0;
    std::coroutine_handle<> _frame;
    std::shared_ptr<TaskState> _awaited;
    std::vector<std::weak_ptr<TaskState>> _waiters;
    std::vector<std::shared_ptr<ScopeState>> _scopes;
};

template <class T>
struct ResultState : TaskState {
    std::optional<T> Value;
};
template <>
struct ResultState<void> : TaskState {};

template <class T>
struct Promise;

}  // namespace detail

// A coroutine or wait on the main thread. It starts at once and runs to its first real wait. It can be
// dropped (it runs on, and a failure goes to `OnUnobservedError`), kept, and awaited by several. A default
// task counts as finished.
//
// Coroutines take values (services by reference) and are never capturing lambdas. See `Scope` for who owns
// one.
template <class T = void>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}

    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    // The outcome of a finished task: its value, or its exception thrown.
    T Result() const {
        if (_state) {
            _state->ThrowUnlessSucceeded();
        }
        if constexpr (!std::is_void_v<T>) {
            if (!_state) {
                throw Cancelled();
            }
            return *_state->Value;
        }
    }

    // Stops the task at its current wait, or at its next one if it is running.
    void Cancel() const {
        if (_state) {
            _state->Stop();
        }
    }

    // Makes the task stop with `scope` as well.
    Task In(const Scope& scope) const {
        if (_state) {
            _state->Join(scope);
        }
        return *this;
    }

    bool await_ready() const { return false; }
    template <class U>
    bool await_suspend(std::coroutine_handle<detail::Promise<U>> awaiter) const {
        return awaiter.promise().State->SuspendOn(_state);
    }
    T await_resume() const { return Result(); }

    std::shared_ptr<detail::TaskState> State() const { return _state; }

private:
    std::shared_ptr<detail::ResultState<T>> _state;
};

// Completes a task by hand; only the first outcome counts, and awaiters go on within the call. Copies share
// the task, which is cancelled when the last of them goes.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_holder->State); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        const auto state = _holder->State;
        if (state->Status() == TaskStatus::Pending) {
            if constexpr (!std::is_void_v<T>) {
                state->Value.emplace(std::forward<Value>(value)...);
            }
            state->Succeed();
        }
    }
    void SetError(std::exception_ptr error) const { _holder->State->Fail(std::move(error)); }
    void Cancel() const { _holder->State->Stop(); }

private:
    struct Holder {
        ~Holder() { State->Stop(); }
        std::shared_ptr<detail::ResultState<T>> State = std::make_shared<detail::ResultState<T>>();
    };
    std::shared_ptr<Holder> _holder = std::make_shared<Holder>();
};

namespace detail {

template <class T>
struct PromiseBase {
    template <class... Parameters>
    explicit PromiseBase(Parameters&... parameters) {
        (JoinIfScope(parameters), ...);
    }

    struct FinalAwaiter : std::suspend_always {
        TaskState* State;
        void await_suspend(std::coroutine_handle<>) const noexcept { State->Finish(); }
    };

    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {{}, State.get()}; }
    void unhandled_exception() const { State->NoteException(); }

    std::shared_ptr<ResultState<T>> State = std::make_shared<ResultState<T>>();

private:
    void JoinIfScope(const Scope& scope) { State->Join(scope); }
    template <class Other>
        requires(!std::convertible_to<const volatile Other*, const volatile Scope*>)
    void JoinIfScope(const Other&) {}
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    Task<T> get_return_object() {
        this->State->Begin(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<T>(this->State);
    }
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;
    Task<> get_return_object() {
        State->Begin(std::coroutine_handle<Promise>::from_promise(*this));
        return Task<>(State);
    }
    void return_void() {}
};

using TaskStates = std::vector<std::shared_ptr<TaskState>>;
Task<> WhenAll(TaskStates tasks);
Task<int> WhenAny(TaskStates tasks);

}  // namespace detail

// The waits below are checked once a frame, after the update hooks, for as long as somebody holds them.

Task<> NextFrame();
// Never end in the frame in which they began.
Task<> Delay(float seconds);
Task<> DelayUnscaled(float seconds);
// The first check is made within the call.
Task<> WaitUntil(std::function<bool()> condition);
Task<> WaitWhile(std::function<bool()> condition);

// Ends when all have; fails or is cancelled as soon as one is.
template <class... T>
Task<> WhenAll(const Task<T>&... tasks) {
    return detail::WhenAll({tasks.State()...});
}
template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    detail::TaskStates states;
    for (const Task<T>& task : tasks) {
        states.push_back(task.State());
    }
    return detail::WhenAll(std::move(states));
}

// The position of the first task to end, or that task's failure. The others run on.
template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
    return detail::WhenAny({tasks.State()...});
}

// Calls `action` after a scaled delay, unless `owner` ends first.
Task<> After(const Scope& owner, float seconds, std::function<void()> action);

// Ends as `task` does, but can be cancelled without stopping it.
template <class T>
Task<T> Follow(Task<T> task) {
    co_return co_await task;
}

// The task, cancelled if it has not ended after so many unscaled seconds.
template <class T>
Task<T> CancelAfter(Task<T> task, float seconds) {
    co_await WhenAny(task, DelayUnscaled(seconds));
    task.Cancel();
    co_return co_await task;
}

}  // namespace engine
