#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace engine {
class SignalBus;
}

namespace moraine {

// Fires a `TutorialSignal` on every click of the button on its node.
class TutorialButtonClickCompleteCondition : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(engine::SignalBus& signalBus) { _signalBus = &signalBus; }

    std::string EventName;

protected:
    void OnCreate() override;

private:
    engine::SignalBus* _signalBus = nullptr;
};

}  // namespace moraine
