/*
 * Narrows the clip to the node's bounds in the world; without an earlier clip the bounds meet
 * themselves and become the clip.
 */
#include "engine/ui/clip.hpp"

#include "engine/render/display_list.hpp"
#include "engine/render/rects.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Clip);

void Clip::Describe(Appearance& appearance) const {
    const Rect bounds = appearance.ToWorld.Bounds(appearance.Area);
    appearance.Clip = Intersection(bounds, appearance.Clip.value_or(bounds));
}

}  // namespace engine
