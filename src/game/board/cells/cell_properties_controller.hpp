#pragma once

#include <memory>

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "game/board/level/cell_property.hpp"

namespace moraine {

class ICellPropertyProcessor;
class ModelsController;
class MoraineCoreSceneController;
class MoraineLevelData;
class ViewManager;

// Runs what the board's cells hold. Each task ends only once the windows that it led to have closed.
class ICellPropertiesController {
public:
    virtual ~ICellPropertiesController() = default;

    virtual void Construct(MoraineCoreSceneController& sceneController, MoraineLevelData& levelData) = 0;
    // False for `None`.
    virtual engine::Task<bool> ProcessCellAsync(CellPropertyType propertyType,
                                                CellPropertyPtr cellProperty) = 0;
    virtual engine::Task<> ProcessRoundRewardAsync(CellPropertyPtr model) = 0;
    // True when the boss is beaten.
    virtual engine::Task<bool> ProcessBossBattleAsync(CellPropertyPtr model) = 0;
    // Stops whatever is running, with the level.
    virtual void Terminate() = 0;
};

class CellPropertiesController : public ICellPropertiesController, public engine::Scope {
public:
    CellPropertiesController(ModelsController& modelsController, ViewManager& viewManager)
        : _modelsController(modelsController), _viewManager(viewManager) {}

    void Construct(MoraineCoreSceneController& sceneController, MoraineLevelData& levelData) override;
    engine::Task<bool> ProcessCellAsync(CellPropertyType propertyType, CellPropertyPtr cellProperty) override;
    engine::Task<> ProcessRoundRewardAsync(CellPropertyPtr model) override;
    engine::Task<bool> ProcessBossBattleAsync(CellPropertyPtr model) override;
    void Terminate() override { Cancel(); }

private:
    std::unique_ptr<ICellPropertyProcessor> CreateProcessor(CellPropertyType propertyType) const;

    ModelsController& _modelsController;
    ViewManager& _viewManager;
    engine::Ref<MoraineCoreSceneController> _sceneController;
    MoraineLevelData* _levelData = nullptr;
};

}  // namespace moraine
