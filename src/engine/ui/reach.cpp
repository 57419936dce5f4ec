/*
 * Answers whether a press could get through to a control at this moment, by trying real points
 * against the hit areas. `CanReach` builds a display list of the whole scene, finds the control
 * that would receive a press on each area, and asks `IsUsable` and then `PlaceThatReaches` about
 * it. The last step goes through the same hit test, press receiver and access check for each
 * point.
 */
#include "engine/ui/reach.hpp"

#include <algorithm>

#include "engine/input/input_module.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/display_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

namespace {

bool TakesPresses(const Component& component) {
    // A selectable is also a pointer-down handler, so it must be judged first; otherwise one with
    // `Interactable` off would pass the test below.
    if (const auto* selectable = dynamic_cast<const Selectable*>(&component)) {
        return selectable->Interactable;
    }
    return dynamic_cast<const IPointerDownHandler*>(&component) ||
           dynamic_cast<const IPointerClickHandler*>(&component);
}

}  // namespace

bool IsUsable(const Node& control) {
    return CanvasGroup::AllowsInteraction(control) &&
           std::ranges::any_of(control.Components(), [](const auto& component) {
               return component->IsActiveAndEnabled() && TakesPresses(*component);
           });
}

std::optional<Vec2> PlaceThatReaches(const Node& control, const DisplayItem& area, const DisplayList& scene) {
    constexpr float Fractions[] = {0.5f, 0.15f, 0.85f};
    const Affine toWindow = Camera::Main().WorldToWindow() * area.Look.ToWorld;
    // Nine places are tried, the middle first: on an area 100 wide, x is 50, then 15, then 85.
    for (const float y : Fractions) {
        for (const float x : Fractions) {
            // Rounding comes before the hit test, so the point returned is exactly the one tested.
            const Vec2 place = glm::round(toWindow * (area.Look.Area.Min + area.Look.Area.Size * Vec2(x, y)));
            Node* hit = scene.HitTest(Screen::Current().FromWindow(place));
            if (hit && hit->IsWithin(control) && InputModule::PressReceiver(hit) == &control &&
                InputModule::Current()->AccessTo(*hit, false) != PointerAccess::None) {
                return place;
            }
        }
    }
    return std::nullopt;
}

bool CanReach(const Node& target) {
    // `PlaceThatReaches` uses the current input module without a check, so its absence must end
    // the search here.
    if (!InputModule::Current() || !target.IsActiveInHierarchy() || target.IsBeingDestroyed()) {
        return false;
    }
    const DisplayList scene(World::Current().Root(), DisplayList::Content::HitAreas);
    return std::ranges::any_of(scene.Items(), [&](const DisplayItem& area) {
        const Node* control = InputModule::PressReceiver(area.Owner);
        return control && (control->IsWithin(target) || target.IsWithin(*control)) && IsUsable(*control) &&
               PlaceThatReaches(*control, area, scene);
    });
}

}  // namespace engine
