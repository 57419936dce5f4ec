/*
 * Multiplies a group's opacity into the appearance and can only turn pointer blocking off, never
 * on. Whether a node may be used is instead found by walking up its parents, where a disabled
 * group locks nothing.
 */
#include "engine/ui/canvas_group.hpp"

#include <algorithm>

#include "engine/render/display_list.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(CanvasGroup, Alpha, Interactable, BlocksRaycasts);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->Interactable) {
        return false;
    }
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Describe(Appearance& appearance) const {
    appearance.Alpha *= std::clamp(Alpha, 0.f, 1.f);
    appearance.BlocksPointer = appearance.BlocksPointer && BlocksRaycasts;
}

}  // namespace engine
