/*
 * Flattens a scene tree into one list, back to front, of either renderers to draw or areas that
 * take the pointer. Visit goes down depth first, lets each node's components change the look it
 * inherited, and hands the result to the children. HitTest reads the list from its end, so what
 * lies in front is hit first.
 */
#include "engine/render/display_list.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"

namespace engine {

DisplayList::DisplayList(Node& root, Content content) : _camera(Camera::Main()) {
    _items.reserve(256);
    Visit(root, {.ForDrawing = content == Content::Renderers, .Renderers = &_nodeRenderers});
    // Stable, so items with equal keys stay in tree order: a child comes after its parent, and a
    // later sibling after an earlier one.
    std::ranges::stable_sort(_items, {}, [](const DisplayItem& item) { return item.Look.Sort; });
}

Node* DisplayList::HitTest(Vec2 screenPoint) const {
    if (!Rect{{0, 0}, Screen::Current().Size()}.Contains(screenPoint)) {
        return nullptr;
    }
    const Vec2 point = _camera.ScreenToWorld(screenPoint);
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        const Appearance& look = item->Look;
        if ((!look.Clip || look.Clip->Contains(point)) &&
            look.Area.Contains(look.ToWorld.Inverse() * point)) {
            return item->Owner;
        }
    }
    return nullptr;
}

void DisplayList::Visit(Node& node, const Appearance& parent) {
    Appearance look = parent;
    look.ToWorld = parent.ToWorld * node.LocalTransform(parent.Area);
    look.Area = node.LocalRect(parent.Area);
    look.IsHitArea = false;
    if (node.Layer != Layer::Inherit) {
        look.Layer = node.Layer;
    }

    // One buffer serves the whole walk, so Collect has to copy from it before the children are
    // visited and clear it.
    _nodeRenderers.clear();
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled()) {
            component->Describe(look);
        }
    }
    const bool counts = look.ForDrawing ? look.Alpha > 0 : look.BlocksPointer;
    // Drops the whole subtree. A zero determinant, as from a scale of 0, would leave HitTest
    // without an inverse.
    if (!counts || look.ToWorld.Determinant() == 0) {
        return;
    }

    // Culling skips only this node's own items; children are still visited, since they may name a
    // visible layer.
    if (_camera.IsLayerVisible(look.Layer)) {
        Collect(node, look);
    }
    for (const auto& child : node.Children()) {
        if (child->IsActiveSelf()) {
            Visit(*child, look);
        }
    }
}

void DisplayList::Collect(Node& node, const Appearance& look) {
    if (look.ForDrawing) {
        for (const Renderer* renderer : _nodeRenderers) {
            _items.push_back({&node, renderer, look});
        }
    } else if (look.IsHitArea) {
        _items.push_back({&node, nullptr, look});
    }
}

}  // namespace engine
