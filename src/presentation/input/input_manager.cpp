/*
 * Forwards each question about keys and mouse to one replaceable executor, and answers false or
 * the zero position while there is none.
 */
#include "presentation/input/input_manager.hpp"

#include "engine/core/runtime.hpp"

namespace moraine {

namespace {

// Returns a reference to the slot itself, one for each game, so what the setter stores is what
// later queries see.
engine::Ref<IInputExecutor>& Executor() {
    return engine::PerGame<engine::Ref<IInputExecutor>>();
}

}  // namespace

void InputManager::SetInputExecutor(engine::Ref<IInputExecutor> inputExecutor) {
    Executor() = std::move(inputExecutor);
}

bool InputManager::GetKey(engine::KeyCode key) {
    return Executor() && Executor()->GetKey(key);
}

bool InputManager::GetKeyDown(engine::KeyCode key) {
    return Executor() && Executor()->GetKeyDown(key);
}

bool InputManager::GetKeyUp(engine::KeyCode key) {
    return Executor() && Executor()->GetKeyUp(key);
}

bool InputManager::GetMouseButton(int id) {
    return Executor() && Executor()->GetMouseButton(id);
}

bool InputManager::GetMouseButtonUp(int id) {
    return Executor() && Executor()->GetMouseButtonUp(id);
}

bool InputManager::GetMouseButtonDown(int id) {
    return Executor() && Executor()->GetMouseButtonDown(id);
}

engine::Vec2 InputManager::mousePosition() {
    // Zero is also a valid position, so callers cannot tell from it that no executor is set.
    return Executor() ? Executor()->mousePosition() : engine::Vec2(0);
}

}  // namespace moraine
