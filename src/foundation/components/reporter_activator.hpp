#pragma once

#include "engine/scene/component.hpp"

namespace moraine {

// Removes its node, which carries the log viewer, when the engine's log is switched off.
class ReporterActivator : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

    void OnFirstFrame() override;
};

}  // namespace moraine
