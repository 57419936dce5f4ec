#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Fades, locks or lets the pointer through everything on and below its node.
class CanvasGroup : public Component {
    ENGINE_COMPONENT(Component);

public:
    // Whether every group on and above the node is interactable.
    static bool AllowsInteraction(const Node& node);

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

private:
    void Describe(Appearance& appearance) const override;
};

}  // namespace engine
