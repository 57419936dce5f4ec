#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// A component that places or sizes nodes in the frame's layout step.
class LayoutElement : public Component {
    ENGINE_COMPONENT(Component);

public:
    // Brings the nodes up to date; true if it had to change any.
    virtual bool Arrange() { return false; }

protected:
    void OnEnable() override;
};

// Lays out `root` and all below it now, without waiting for the end of the frame.
void RebuildLayout(Node& root);

}  // namespace engine
