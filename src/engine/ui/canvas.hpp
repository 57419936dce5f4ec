#pragma once

#include "engine/render/sorting.hpp"
#include "engine/ui/layout_element.hpp"

namespace engine {

// A canvas with none above it keeps its node over the camera's view, in canvas units, and sorts all below it.
// A nested one only sorts, and only with `OverrideSorting`. Graphics in the world need no canvas.
class Canvas : public LayoutElement {
    ENGINE_COMPONENT(LayoutElement);

public:
    bool IsRoot() const { return _isRoot; }
    bool Arrange() override;

    bool OverrideSorting = false;
    engine::SortingLayer SortingLayer = engine::SortingLayer::UI;
    int SortingOrder = 0;
    bool RaycasterEnabled = true;  // off: nothing below is hit

protected:
    void OnEnable() override;

private:
    void Describe(Appearance& appearance) const override;

    bool _isRoot = false;  // as of when it was enabled
};

// Anchors its node, a child of a root canvas, to the screen's safe area.
class SafeAreaFitter : public LayoutElement {
    ENGINE_COMPONENT(LayoutElement);

public:
    bool Arrange() override;

protected:
    void OnEnable() override;
};

}  // namespace engine
