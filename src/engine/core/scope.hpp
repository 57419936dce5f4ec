#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TaskState;

struct ScopeState {
    bool Ended = false;
    std::uint64_t Generation = 0;  // raised by every cancellation
    std::vector<std::weak_ptr<TaskState>> Tasks;
};
}  // namespace detail

// Tells whether a scope has been cancelled or has ended since this token was taken.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(const std::shared_ptr<detail::ScopeState>& state)
        : _state(state), _generation(state->Generation) {}

    bool IsAlive() const { return _state && !_state->Ended && _state->Generation == _generation; }
    bool IsOf(const class Scope& scope) const;

private:
    std::shared_ptr<detail::ScopeState> _state;
    std::uint64_t _generation = 0;
};

// Owns tasks, subscriptions and tweens, which all stop when it is cancelled or destroyed. Derive from it or
// hold one. A coroutine belongs to a scope when it is a member of a class derived from `Scope`, when it takes
// a `Scope&` parameter, or after `Task::In`.
//
// Stopped coroutines unwind at once. If their destructors touch the owner's members, cancel in the owner's
// destructor, or make the scope its last member.
class Scope {
public:
    Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    // Stops everything begun so far. The scope can be used again.
    void Cancel();
    Lifetime Token() const { return Lifetime(_state); }

    const std::shared_ptr<detail::ScopeState>& SharedScopeState() const { return _state; }

protected:
    // Cancels for good: whatever is begun later stops at once.
    void EndScope();

private:
    std::shared_ptr<detail::ScopeState> _state;
};

inline bool Lifetime::IsOf(const Scope& scope) const {
    return _state == scope.SharedScopeState();
}

}  // namespace engine
