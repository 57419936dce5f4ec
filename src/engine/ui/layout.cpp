/*
 * Sets children out in rows and fits nodes to their content. `LayoutGroup::Arrange` records the
 * active children in `_cells`, adds up the rows, resizes its node if asked and then places the
 * children; `RowSizes` and `Place` must split the cells by the same `ChildrenPerRow`. `SizeFitter`
 * fits its node to a text in the same way. The results tell the caller whether anything was laid
 * out or resized.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>

#include "engine/scene/register.hpp"
#include "engine/ui/text.hpp"

namespace engine {

ENGINE_REGISTER(LayoutGroup, Spacing, Padding, Alignment, FitWidth, FitHeight);
ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);
ENGINE_REGISTER(GridLayout, Columns);
ENGINE_REGISTER(SizeFitter, Source, FitWidth, FitHeight, Padding, MinSize, MaxWidth);

namespace {

// Sizes that pass through anchors come back with rounding errors.
bool Differ(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) > 0.01f || std::abs(a.y - b.y) > 0.01f;
}

// An axis that is not to be fitted keeps its size, and a difference within the tolerance leaves
// the node untouched.
bool Fit(Node& node, Vec2 wanted, bool width, bool height) {
    const Vec2 current = node.LocalRect().Size;
    const Vec2 size(width ? wanted.x : current.x, height ? wanted.y : current.y);
    const bool changed = Differ(size, current);
    if (changed) {
        node.SetRectSize(size);
    }
    return changed;
}

}  // namespace

bool LayoutGroup::Arrange() {
    // `NoteChildren` stands first because it must run each time to refresh `_cells`.
    if (!NoteChildren() && !Differ(GetNode().LocalRect().Size, _arrangedSize)) {
        return false;
    }
    const std::vector<Vec2> rows = RowSizes();
    // Starts one gap short, as each row adds a gap: three rows of 20 with spacing 5 give -5 + 75 =
    // 70.
    Vec2 content(0, rows.empty() ? 0 : -Spacing.y);
    for (const Vec2 row : rows) {
        content = {std::max(content.x, row.x), content.y + row.y + Spacing.y};
    }
    Fit(GetNode(), content + 2.f * Padding, FitWidth, FitHeight);
    // Read back after fitting, so that the group's own resize does not count as a change next
    // time.
    _arrangedSize = GetNode().LocalRect().Size;
    Place(rows, content);
    return true;
}

// True if the active children or their sizes are not what they were.
bool LayoutGroup::NoteChildren() {
    const Rect area = GetNode().LocalRect();
    bool changed = false;
    std::size_t count = 0;
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) {
            continue;
        }
        const Vec2 size = child->LocalRect(area).Size;
        // The count test guards the index. At the first difference the rest of the list is
        // dropped, and the children that follow are recorded anew.
        if (count == _cells.size() || _cells[count].Child.Get() != child.get() ||
            Differ(_cells[count].Size, size)) {
            _cells.resize(count);
            _cells.push_back({child.get(), size});
            changed = true;
        }
        ++count;
    }
    // Cells left over mean that children at the end have gone.
    changed = changed || count != _cells.size();
    _cells.resize(count);
    return changed;
}

std::vector<Vec2> LayoutGroup::RowSizes() const {
    // At least 1, since the index is divided by it.
    const std::size_t perRow = std::max(ChildrenPerRow(), 1);
    std::vector<Vec2> rows;
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        if (index % perRow == 0) {
            rows.emplace_back(-Spacing.x, 0);
        }
        const Vec2 size = _cells[index].Size;
        rows.back() = {rows.back().x + Spacing.x + size.x, std::max(rows.back().y, size.y)};
    }
    return rows;
}

void LayoutGroup::Place(const std::vector<Vec2>& rows, Vec2 contentSize) {
    const std::size_t perRow = std::max(ChildrenPerRow(), 1);
    const Rect outer = GetNode().LocalRect();
    const Rect inner{outer.Min + Padding, outer.Size - 2.f * Padding};
    const Vec2 align = AlignmentFractions(Alignment);

    // Starts a gap above the content's top, which the first row takes off again. With a height of
    // 100 from 0, content of 60, spacing 5 and top alignment it is 105, and a first row of 20 has
    // its bottom at 80.
    Vec2 pen(0, inner.Min.y + (inner.Size.y - contentSize.y) * align.y + contentSize.y + Spacing.y);
    for (std::size_t index = 0; index < _cells.size(); ++index) {
        const Vec2 row = rows[index / perRow];
        if (index % perRow == 0) {
            pen = {inner.Min.x + (inner.Size.x - row.x) * align.x, pen.y - Spacing.y - row.y};
        }
        const auto& [child, size] = _cells[index];
        // The pen marks the cell's lower left corner, while a position is that of the pivot, hence
        // the added share of the size. Children lower than their row are aligned within it.
        child->SetLocalPosition(pen + Vec2(0, (row.y - size.y) * align.y) + size * child->Pivot);
        pen.x += size.x + Spacing.x;
    }
}

bool SizeFitter::Arrange() {
    if (!Source) {
        Source = GetNode().RequireComponent<Text>();
    }
    // A node that fits its width wraps the text at `MaxWidth`, since its current width is itself a
    // result of the text. Padding comes off first: 200 with 10 on each side leaves 180.
    const float outerWidth = FitWidth ? MaxWidth : GetNode().LocalRect().Size.x;
    const Vec2 text = Source->PreferredSize(outerWidth > 0 ? outerWidth - 2 * Padding.x : 0);
    // `MinSize` applies with the padding included: a text of 30 with 10 on each side makes 50,
    // which a minimum of 80 raises to 80.
    return Fit(GetNode(), glm::max(text + 2.f * Padding, MinSize), FitWidth, FitHeight);
}

}  // namespace engine
