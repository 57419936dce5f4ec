#pragma once

#include <optional>

#include "engine/render/sorting.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Painter;

// A `Hole` is not drawn but cut out of the `Dimmer`, as far as it is opaque; its sprite must be white.
enum class BlendMode { Alpha, Additive, Hole };
BOOST_DESCRIBE_ENUM(BlendMode, Alpha, Additive, Hole)

// The base of all that is drawn. A sorting layer or order holds for the nodes below as well; without one,
// the nearest above counts.
class Renderer : public Component {
    ENGINE_COMPONENT(Component);

public:
    // In the node's own space. The painter already has the colour, the groups' alpha and the clip.
    virtual void Draw(Painter&) const {}

    engine::Color Color;
    std::optional<engine::SortingLayer> SortingLayer;
    std::optional<int> SortingOrder;
    BlendMode Blend = BlendMode::Alpha;
    bool Grey = false;  // draws sprites without their hues

protected:
    void Describe(Appearance& appearance) const override;
};

}  // namespace engine
