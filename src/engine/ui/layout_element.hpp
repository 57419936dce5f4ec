#pragma once

#include "engine/scene/component.hpp"

namespace engine {

namespace detail {
class LayoutStep;
}

// A component that places or sizes nodes in the frame's layout step.
class LayoutElement : public Component {
    ENGINE_COMPONENT(Component);

public:
    // Brings the nodes up to date; true if it had to change any.
    virtual bool Arrange() { return false; }

protected:
    void OnEnable() override;

private:
    friend class detail::LayoutStep;

    bool _inLayoutStep = false;  // so that enabling many elements costs what they are, not their square
};

// Lays out `root` and all below it now, without waiting for the end of the frame.
void RebuildLayout(Node& root);

}  // namespace engine
