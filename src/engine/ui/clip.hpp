#pragma once

#include "engine/scene/component.hpp"

namespace engine {

// Nothing on or below the node is drawn or hit outside the upright box around its rectangle.
class Clip : public Component {
    ENGINE_COMPONENT(Component);

private:
    void Describe(Appearance& appearance) const override;
};

}  // namespace engine
