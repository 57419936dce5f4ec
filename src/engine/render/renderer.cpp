/*
 * Settles the sorting key a renderer passes on and lists it for drawing.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/display_list.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Renderer, Color, SortingLayer, SortingOrder, Blend, Grey);

void Renderer::Describe(Appearance& appearance) const {
    appearance.Sort = {SortingLayer.value_or(appearance.Sort.Layer),
                       SortingOrder.value_or(appearance.Sort.Order)};
    // A fully transparent renderer is not listed, yet its sorting above still counts.
    if (Color.A > 0) {
        appearance.Renderers->push_back(this);
    }
}

}  // namespace engine
