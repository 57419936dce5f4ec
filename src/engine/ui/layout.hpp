#pragma once

#include <vector>

#include "engine/ui/alignment.hpp"
#include "engine/ui/layout_element.hpp"

namespace engine {

class Text;

// Places the active children, which keep their own sizes; their scales do not count. It acts only when the
// children, their sizes or its own size change, so tweens can move them in between.
class LayoutGroup : public LayoutElement {
    ENGINE_COMPONENT(LayoutElement);

public:
    bool Arrange() override;

    Vec2 Spacing{0};
    Vec2 Padding{0};  // on both sides of each axis
    engine::Alignment Alignment = engine::Alignment::Center;
    bool FitWidth = false;  // sizes its own node to the children
    bool FitHeight = false;

protected:
    virtual int ChildrenPerRow() const { return 1; }

private:
    struct Cell {
        Ref<Node> Child;
        Vec2 Size;
    };

    bool NoteChildren();
    std::vector<Vec2> RowSizes() const;
    void Place(const std::vector<Vec2>& rows, Vec2 contentSize);

    std::vector<Cell> _cells;
    Vec2 _arrangedSize{-1};
};

// From left to right.
class RowLayout : public LayoutGroup {
    ENGINE_COMPONENT(LayoutGroup);

protected:
    int ChildrenPerRow() const override { return GetNode().ChildCount(); }
};

// From top to bottom.
class ColumnLayout : public LayoutGroup {
    ENGINE_COMPONENT(LayoutGroup);
};

// Row after row.
class GridLayout : public LayoutGroup {
    ENGINE_COMPONENT(LayoutGroup);

public:
    int Columns = 3;

protected:
    int ChildrenPerRow() const override { return Columns; }
};

// Sizes its node to a text: its own, or one that is stretched inside it with insets of `Padding`.
class SizeFitter : public LayoutElement {
    ENGINE_COMPONENT(LayoutElement);

public:
    bool Arrange() override;

    Ref<Text> Source;  // by default the text on its own node
    bool FitWidth = false;
    bool FitHeight = false;
    Vec2 Padding{0};  // on both sides of each axis
    Vec2 MinSize{0};
    float MaxWidth = 0;  // 0: none
};

}  // namespace engine
