#pragma once

#include "engine/input/input_module.hpp"
#include "presentation/input/input_controller.hpp"

namespace moraine {

// Keeps its node and all below it within reach while ordinary input is off.
class CustomInputObject : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    bool AllowDrag = false;  // for a finger; the mouse never drags through the gate
};

// The scene's input module, with the gate in it.
class CustomInputModule : public engine::InputModule, public IInputModule {
    ENGINE_COMPONENT(engine::InputModule);

public:
    bool Active() const override { return _enabledDefaultInput; }
    void SetActive(bool active) override { _enabledDefaultInput = active; }

    engine::PointerAccess AccessTo(const engine::Node& hit, bool isTouch) const override;

private:
    bool _enabledDefaultInput = true;
};

}  // namespace moraine
