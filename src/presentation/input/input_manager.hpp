#pragma once

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"

namespace moraine {

// Answers raw questions about keys, mouse and touches. Buttons: 0 left or finger, 1 right, 2 middle.
class IInputExecutor {
public:
    virtual ~IInputExecutor() = default;

    virtual bool GetKey(engine::KeyCode key) const = 0;
    virtual bool GetKeyDown(engine::KeyCode key) const = 0;
    virtual bool GetKeyUp(engine::KeyCode key) const = 0;
    virtual bool GetMouseButton(int id) const = 0;
    virtual bool GetMouseButtonUp(int id) const = 0;
    virtual bool GetMouseButtonDown(int id) const = 0;
    virtual engine::Vec2 mousePosition() const = 0;
    virtual engine::Vec2 mouseScrollDelta() const = 0;
    virtual bool touchSupported() const = 0;
    virtual int touchCount() const = 0;
    virtual engine::Touch GetTouch(int index) const = 0;
};

// Answers from the engine's input, which is also what the input module reads.
class DefaultInputExecutor : public engine::Component, public IInputExecutor {
public:
    bool GetKey(engine::KeyCode key) const override { return _input.GetKey(key); }
    bool GetKeyDown(engine::KeyCode key) const override { return _input.GetKeyDown(key); }
    bool GetKeyUp(engine::KeyCode key) const override { return _input.GetKeyUp(key); }
    bool GetMouseButton(int id) const override { return _input.GetMouseButton(id); }
    bool GetMouseButtonUp(int id) const override { return _input.GetMouseButtonUp(id); }
    bool GetMouseButtonDown(int id) const override { return _input.GetMouseButtonDown(id); }
    engine::Vec2 mousePosition() const override { return _input.MousePosition(); }
    engine::Vec2 mouseScrollDelta() const override { return _input.MouseScrollDelta(); }
    bool touchSupported() const override { return _input.TouchSupported; }
    int touchCount() const override { return _input.TouchCount(); }
    engine::Touch GetTouch(int index) const override { return _input.GetTouch(index); }

private:
    const engine::Input& _input = engine::Input::Current();
};

// Raw input, past the gate. Without an executor nothing is pressed.
class InputManager {
public:
    // The executor must be a component or another `Scope`.
    static void SetInputExecutor(engine::Ref<IInputExecutor> inputExecutor);

    static bool GetKey(engine::KeyCode key);
    static bool GetKeyDown(engine::KeyCode key);
    static bool GetKeyUp(engine::KeyCode key);
    static bool GetMouseButton(int id);
    static bool GetMouseButtonUp(int id);
    static bool GetMouseButtonDown(int id);
    static engine::Vec2 mousePosition();
};

}  // namespace moraine
