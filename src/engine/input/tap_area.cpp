/*
 * Marks its node as a hit area, which is how hit-testing can find it although it draws nothing.
 */
#include "engine/input/tap_area.hpp"

#include "engine/render/display_list.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(TapArea);

void TapArea::Describe(Appearance& appearance) const {
    appearance.IsHitArea = true;
}

}  // namespace engine
