#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

// A renderer that fills its node's rectangle and can be hit there, even while it is transparent.
class Graphic : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    bool RaycastTarget = true;

protected:
    void Describe(Appearance& appearance) const override;
};

}  // namespace engine
