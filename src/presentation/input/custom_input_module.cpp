/*
 * Decides how far a pointer may act on a node: fully while ordinary input is on, otherwise only
 * beneath a marker.
 */
#include "presentation/input/custom_input_module.hpp"

#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(CustomInputObject, AllowDrag);
ENGINE_REGISTER(CustomInputModule, _enabledDefaultInput);

engine::PointerAccess CustomInputModule::AccessTo(const engine::Node& hit, bool isTouch) const {
    using enum engine::PointerAccess;
    if (_enabledDefaultInput) {
        return Full;
    }
    const auto* marker = hit.GetComponentInParent<CustomInputObject>();
    if (!marker) {
        return None;
    }
    // With the gate closed, a mouse gets presses only, even where `AllowDrag` is set.
    return isTouch && marker->AllowDrag ? Full : PressOnly;
}

}  // namespace moraine
