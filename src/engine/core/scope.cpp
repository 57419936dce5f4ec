/*
 * Ends the work bound to a scope through a state object that tokens and references share, and
 * which can therefore outlive the scope.
 */
#include "engine/core/scope.hpp"

#include <stdexcept>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"

namespace engine {

Scope::Scope() : _state(std::make_shared<detail::ScopeState>()) {}

Scope::~Scope() {
    EndScope();
}

void Scope::Cancel() {
    ++_state->Generation;
    // The list is emptied first, so tasks that join while others unwind land in a fresh one and
    // are not stopped by this pass.
    for (const auto& entry : std::exchange(_state->Tasks, {})) {
        if (const auto task = entry.lock()) {
            task->Stop();
        }
    }
}

void Scope::EndScope() {
    // Set before cancelling, so that a coroutine begun by an unwinding destructor is refused by
    // `TaskState::Join`.
    _state->Ended = true;
    Cancel();
}

void detail::ThrowDeadRef(bool wasSet, std::string_view type) {
    throw std::runtime_error(std::string(type) +
                             (wasSet ? " was used after its destruction" : " is not set"));
}

}  // namespace engine
