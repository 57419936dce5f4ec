/*
 * Declares the component that stands for one point of the loop. Its id, links and draw order come
 * from the template, while the index and the chip are set at run time, by FieldViewController.
 * Neighbours are given as ids, to be looked up in the field's map.
 */
#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "game/board/cells/cell.hpp"

namespace moraine {

// A point of the loop, as the field's template lays it out.
class CellPointView : public engine::Component, public ICellPoint {
    ENGINE_COMPONENT(engine::Component);

public:
    const std::string& Id() const override { return id; }
    std::string NextPointId() const override { return nextStepPointView ? nextStepPointView->id : ""; }
    std::string PrevPointId() const override { return prevStepPointView ? prevStepPointView->id : ""; }
    bool IsStartPoint() const override { return isStart; }
    int SortOrder() const override { return orderInLayer; }
    int Index() const override { return _index; }
    void SetIndex(int index) { _index = index; }
    // Null while the point is bare.
    CellView* View() const override { return _view.Get(); }
    void SetView(CellView& view) override;
    void ResetView() override;
    // The template must set this node, since it is followed unchecked.
    engine::Node& ViewRefPoint() const override { return *viewRefPoint; }

private:
    std::string id;
    engine::Ref<CellPointView> nextStepPointView;
    engine::Ref<CellPointView> prevStepPointView;
    bool isStart = false;
    engine::Ref<engine::Node> viewRefPoint;
    int orderInLayer = 0;

    engine::Ref<CellView> _view;
    // Counts from zero, without the null entries of the template's list.
    int _index = 0;
};

}  // namespace moraine
