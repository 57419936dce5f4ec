#pragma once

#include "engine/input/pointer.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Moves its child `Content` by drag and wheel, and keeps it over the node's rectangle; content that is too
// small rests at the top left. Give the node a `Clip`. While disabled it stands still.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
    ENGINE_COMPONENT(Component);

public:
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnScroll(const PointerEventData& pointer) override;

    Ref<Node> Content;
    bool Horizontal = false;
    bool Vertical = true;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Describe(Appearance& appearance) const override;
    void MoveBy(Vec2 distance);

    Vec2 _velocity{0};
    Vec2 _draggedThisFrame{0};
    bool _dragging = false;
};

}  // namespace engine
