/*
 * Joins a control's own flag with its canvas groups; `OnPointerDown` records a press only if both
 * agree.
 */
#include "engine/ui/selectable.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"

namespace engine {

ENGINE_REGISTER(Selectable, Interactable);

bool Selectable::IsInteractable() const {
    return Interactable && CanvasGroup::AllowsInteraction(GetNode());
}

}  // namespace engine
