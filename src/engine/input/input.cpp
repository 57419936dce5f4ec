/*
 * Keeps the state of keys, buttons, pointer and touch for one frame at a time. Feed only queues
 * events; when the world raises OnInput, BeginFrame clears what belonged to the last frame, makes
 * the queue this frame's events and applies them in order. The getters then read the result.
 */
#include "engine/input/input.hpp"

#include <stdexcept>

#include "engine/scene/world.hpp"

namespace engine {

Input::Input() {
    World::Current().OnInput.Subscribe(*this, [this] { BeginFrame(); });
}

Input& Input::Current() {
    return PerGame<Input>();
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        throw std::out_of_range("There is no touch " + std::to_string(index));
    }
    return *_touch;
}

// Only a change sets Down or Up, so a repeated key-down while the key is held does not count
// again. A press and release within one frame leave Held off but both Down and Up set.
void Input::Switches::Set(int index, bool held) {
    if (Held.test(index) != held) {
        Held.set(index, held);
        (held ? Down : Up).set(index);
    }
}

void Input::BeginFrame() {
    // Carries over what is held and clears Down and Up, which last one frame.
    _keys = {_keys.Held};
    _buttons = {_buttons.Held};
    _scroll = {};
    WantsText = false;
    // An ended touch is dropped a frame late, so that there is a frame in which Ended can be seen.
    if (_touch && _touch->Phase == TouchPhase::Ended) {
        _touch.reset();
    } else if (_touch) {
        _touch->Phase = TouchPhase::Stationary;
    }

    _events = std::exchange(_pending, {});
    for (const InputEvent& event : _events) {
        Apply(event);
    }
}

void Input::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    switch (event.Type) {
        case PointerMove:
            _position = event.Position;
            // A move does not hide a Began or Ended of the same frame; only a stationary touch
            // becomes Moved.
            if (_touch) {
                _touch = {_position,
                          _touch->Phase == TouchPhase::Stationary ? TouchPhase::Moved : _touch->Phase};
            }
            break;
        case PointerDown:
        case PointerUp:
            _position = event.Position;
            _buttons.Set(event.Button, event.Type == PointerDown);
            if (event.IsTouch) {
                _touch = {_position, event.Type == PointerDown ? TouchPhase::Began : TouchPhase::Ended};
            }
            break;
        case Scroll:
            _scroll += event.Position;
            break;
        case KeyDown:
        case KeyUp:
            _keys.Set(static_cast<int>(event.Key), event.Type == KeyDown);
            break;
        // Changes no state; the text is found in Events().
        case Text:
            break;
    }
}

}  // namespace engine
