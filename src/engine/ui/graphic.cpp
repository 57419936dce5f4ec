/*
 * Adds the hit area to what the renderer describes; a flag already set stays set, whatever
 * `RaycastTarget` says.
 */
#include "engine/ui/graphic.hpp"

#include "engine/render/display_list.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Graphic, RaycastTarget);

void Graphic::Describe(Appearance& appearance) const {
    Renderer::Describe(appearance);
    appearance.IsHitArea = appearance.IsHitArea || RaycastTarget;
}

}  // namespace engine
