/*
 * Keeps root canvases over the camera's view and safe-area nodes anchored to the usable part of
 * the screen. Both arrange themselves when enabled, and `Arrange` reports whether the size or the
 * anchors changed.
 */
#include "engine/ui/canvas.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/display_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(Canvas, OverrideSorting, SortingLayer, SortingOrder, RaycasterEnabled);
ENGINE_REGISTER(SafeAreaFitter);

void Canvas::OnEnable() {
    LayoutElement::OnEnable();
    const Node* parent = GetNode().Parent();
    // The search starts at the parent, so that the canvas does not find itself. Moving the node
    // while it is enabled leaves this answer as it was.
    _isRoot = !parent || !parent->GetComponentInParent<Canvas>();
    Arrange();
}

bool Canvas::Arrange() {
    if (!_isRoot) {
        return false;
    }
    Node& node = GetNode();
    const Camera& camera = Camera::Main();
    const Vec2 size = Screen::Current().CanvasSize();
    const bool resized = node.Size != size;
    node.AnchorMin = node.AnchorMax = node.Pivot = Vec2(0.5f);
    node.Size = size;
    // Divides out the parent's scale, so that the canvas ends up at the camera's scale in the
    // world: 0.01 under a parent of scale 2 needs 0.005.
    node.Scale = camera.CanvasScale() / node.Parent()->WorldScale();
    node.SetWorldPosition(camera.Position);
    return resized;
}

void Canvas::Describe(Appearance& appearance) const {
    if (_isRoot || OverrideSorting) {
        appearance.Sort = {SortingLayer, SortingOrder};
    }
    appearance.BlocksPointer = appearance.BlocksPointer && RaycasterEnabled;
}

void SafeAreaFitter::OnEnable() {
    LayoutElement::OnEnable();
    Arrange();
}

bool SafeAreaFitter::Arrange() {
    const Screen& screen = Screen::Current();
    // Anchors are fractions of the screen: a safe area that starts at 100 of 2000 gives 0.05.
    const Vec2 min = screen.SafeArea().Min / screen.Size();
    const Vec2 max = screen.SafeArea().Max() / screen.Size();
    Node& node = GetNode();
    const bool changed = node.AnchorMin != min || node.AnchorMax != max;
    node.AnchorMin = min;
    node.AnchorMax = max;
    return changed;
}

}  // namespace engine
