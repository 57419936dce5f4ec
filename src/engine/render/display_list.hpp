#pragma once

#include <optional>
#include <vector>

#include "engine/render/sorting.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Camera;
class Renderer;

// How a node is shown: what it takes from the nodes above, as changed by its own components.
struct Appearance {
    Affine ToWorld;
    Rect Area;                 // in the node's space
    std::optional<Rect> Clip;  // in the world
    SortKey Sort;
    engine::Layer Layer = engine::Layer::Default;
    float Alpha = 1;
    bool BlocksPointer = true;
    bool ForDrawing = false;  // rather than for hit testing

    // The node's own; not handed down.
    bool IsHitArea = false;
    std::vector<const Renderer*>* Renderers = nullptr;
};

struct DisplayItem {
    Node* Owner = nullptr;
    const Renderer* Drawn = nullptr;  // null in a list of hit areas
    Appearance Look;
};

// What the main camera sees of a scene at this moment, back to front. Good until the scene changes.
class DisplayList {
public:
    enum class Content { Renderers, HitAreas };

    DisplayList(Node& root, Content content);

    const std::vector<DisplayItem>& Items() const { return _items; }
    // The frontmost node at a screen point; null if there is none.
    Node* HitTest(Vec2 screenPoint) const;

private:
    void Visit(Node& node, const Appearance& parent);
    void Collect(Node& node, const Appearance& look);

    const Camera& _camera;
    std::vector<DisplayItem> _items;
    std::vector<const Renderer*> _nodeRenderers;
};

}  // namespace engine
