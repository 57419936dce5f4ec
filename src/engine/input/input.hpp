#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/core/geometry.hpp"
#include "engine/core/scope.hpp"

namespace engine {

enum class KeyCode { Backspace, Tab, Return, Escape, Space, Delete, Left, Right, Up, Down, F12 };
BOOST_DESCRIBE_ENUM(KeyCode, Backspace, Tab, Return, Escape, Space, Delete, Left, Right, Up, Down, F12)

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    Vec2 Position{0};
    TouchPhase Phase = TouchPhase::Began;
};

// One thing that the player did. Positions are screen points.
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, Scroll, KeyDown, KeyUp, Text };

    Kind Type = Kind::PointerMove;
    Vec2 Position{0};  // of a scroll: the notches turned
    int Button = 0;    // 0 left or finger, 1 right, 2 middle
    bool IsTouch = false;
    KeyCode Key = KeyCode::Space;
    std::string Text;
};

// The state of keys and pointer in this frame. The first finger also counts as the left mouse button.
class Input : Scope {
public:
    Input();

    static Input& Current();

    bool GetKey(KeyCode key) const { return _keys.Held.test(static_cast<int>(key)); }
    bool GetKeyDown(KeyCode key) const { return _keys.Down.test(static_cast<int>(key)); }
    bool GetKeyUp(KeyCode key) const { return _keys.Up.test(static_cast<int>(key)); }
    bool GetMouseButton(int button) const { return _buttons.Held.test(button); }
    bool GetMouseButtonDown(int button) const { return _buttons.Down.test(button); }
    bool GetMouseButtonUp(int button) const { return _buttons.Up.test(button); }
    Vec2 MousePosition() const { return _position; }
    Vec2 MouseScrollDelta() const { return _scroll; }
    int TouchCount() const { return _touch ? 1 : 0; }
    // Throws if there is no such touch.
    Touch GetTouch(int index) const;

    // All of this frame, in order.
    const std::vector<InputEvent>& Events() const { return _events; }
    // Takes effect with the next frame.
    void Feed(InputEvent event) { _pending.push_back(std::move(event)); }

    bool TouchSupported = false;
    bool WantsText = false;  // set in every frame in which a field is being edited

private:
    struct Switches {
        void Set(int index, bool held);

        std::bitset<32> Held;
        std::bitset<32> Down;
        std::bitset<32> Up;
    };

    void BeginFrame();
    void Apply(const InputEvent& event);

    std::vector<InputEvent> _pending;
    std::vector<InputEvent> _events;
    Switches _keys;
    Switches _buttons;
    Vec2 _position{0};
    Vec2 _scroll{0};
    std::optional<Touch> _touch;
};

}  // namespace engine
