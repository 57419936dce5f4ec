/*
 * Separates a fixed place on the board from the content that changes on it. ICellPoint describes
 * the place, its neighbours and its chip; ICell adds a property and forwards the common questions
 * to its point. CellData is the implementation, holding a reference to the point and the current
 * property.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/core/ref.hpp"
#include "game/board/level/cell_property.hpp"

namespace engine {
class Node;
}

namespace moraine {

class CellView;

// One place of the board's loop, and the chip that stands on it.
class ICellPoint {
public:
    virtual ~ICellPoint() = default;

    virtual const std::string& Id() const = 0;
    virtual std::string NextPointId() const = 0;
    virtual std::string PrevPointId() const = 0;
    virtual bool IsStartPoint() const = 0;
    virtual int SortOrder() const = 0;
    virtual int Index() const = 0;
    // Null without a chip.
    virtual CellView* View() const = 0;
    // Leaves an earlier chip in the scene.
    virtual void SetView(CellView& view) = 0;
    virtual void ResetView() = 0;
    virtual engine::Node& ViewRefPoint() const = 0;
};

// A point, with the content that it holds in this lap.
class ICell {
public:
    virtual ~ICell() = default;

    // These forwards are not virtual: the answers come from the point, so an implementation
    // supplies only CellPoint(). The previous point and the chip are reached through CellPoint()
    // itself.
    const std::string& Id() const { return CellPoint().Id(); }
    std::string NextPointId() const { return CellPoint().NextPointId(); }
    bool IsStartPoint() const { return CellPoint().IsStartPoint(); }
    int SortOrder() const { return CellPoint().SortOrder(); }
    int Index() const { return CellPoint().Index(); }

    virtual ICellPoint& CellPoint() const = 0;
    virtual CellPropertyType PropertyType() const = 0;
    virtual const CellPropertyPtr& CellProperty() const = 0;
    virtual void SetProperty(CellPropertyType propertyType, CellPropertyPtr property) = 0;
    // The type stays.
    virtual void ResetProperty() = 0;
};

class CellData final : public ICell {
public:
    // The point is dereferenced without a check, so it must not be null.
    explicit CellData(engine::Ref<ICellPoint> cellPoint) : _cellPoint(std::move(cellPoint)) {}

    ICellPoint& CellPoint() const override { return *_cellPoint; }
    CellPropertyType PropertyType() const override { return _propertyType; }
    // Returns a reference to the member, so what it refers to changes with SetProperty and
    // ResetProperty. Copy the pointer to keep the old content.
    const CellPropertyPtr& CellProperty() const override { return _cellProperty; }
    void SetProperty(CellPropertyType propertyType, CellPropertyPtr property) override {
        _propertyType = propertyType;
        _cellProperty = std::move(property);
    }
    void ResetProperty() override { _cellProperty = nullptr; }

private:
    engine::Ref<ICellPoint> _cellPoint;
    // A new cell has type None and no property until SetProperty sets both together.
    CellPropertyType _propertyType = CellPropertyType::None;
    CellPropertyPtr _cellProperty;
};

}  // namespace moraine
