#pragma once

#include <string>
#include <vector>

#include "engine/core/task.hpp"
#include "engine/data/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "game/board/cells/cell.hpp"

namespace moraine {

class CellPointView;
class DiceView;
class IResourceManager;
class MoraineLevelData;
class SceneObjectFactory;

// The board as it is seen: its points, the chips on them and the die. An unknown cell id throws.
class FieldViewController : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(IResourceManager& resourceManager, SceneObjectFactory& sceneObjectFactory);

    engine::Task<> LoadFieldPrefabsAsync(const MoraineLevelData& levelData);
    // The point must be bare. With `skipCell` a start cell is left as it is.
    engine::Task<> SetPropertyView(std::string cellId, CellPropertyType propertyType, bool skipCell,
                                   bool withAnimation);
    void ResetPropertyView(const std::string& cellId) { CellPoints.At(cellId)->ResetView(); }
    engine::Task<> TransformStartCellToBoss();
    // Sends a ripple through the two neighbours on each side.
    engine::Task<> JumpCells(std::string cellId);

    engine::Node& FieldRoot() const { return *fieldRoot; }
    moraine::DiceView& DiceView() const { return *diceView; }

    engine::OrderedMap<std::string, engine::Ref<ICellPoint>> CellPoints;  // in walking order

protected:
    void OnCreate() override;

private:
    template <class View>
    engine::Task<> LoadChip(CellPropertyType type, std::string name);
    // Null when the type has no template.
    CellView* PlaceChip(ICellPoint& point, CellPropertyType type);

    engine::Ref<engine::Node> fieldRoot;
    std::vector<engine::Ref<CellPointView>> cellPointViews;
    engine::Ref<moraine::DiceView> diceView;

    IResourceManager* _resourceManager = nullptr;
    SceneObjectFactory* _sceneObjectFactory = nullptr;
    engine::OrderedMap<CellPropertyType, engine::Prefab> _chipPrefabs;
};

}  // namespace moraine
