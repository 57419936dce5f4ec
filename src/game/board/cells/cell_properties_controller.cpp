/*
 * Runs what happens when the hero's cell, a round reward or a boss fight is due. For a cell it
 * picks a processor by type and awaits it; rewards and bosses have entries of their own, which
 * check the model's type first. The waits on the window queue keep one step from starting over the
 * windows of another. Construct has to come first, since the processors are given the scene
 * controller and level data.
 */
#include "game/board/cells/cell_properties_controller.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/board/cells/cell_property_processor_utils.hpp"
#include "game/board/cells/cell_property_processors.hpp"
#include "game/board/events/event_cell_property_processor.hpp"
#include "game/board/level/reward_models.hpp"
#include "game/board/moraine_core_scene_controller.hpp"

namespace moraine {

using namespace CellPropertyProcessorUtils;

void CellPropertiesController::Construct(MoraineCoreSceneController& sceneController,
                                         MoraineLevelData& levelData) {
    _sceneController = sceneController;
    _levelData = &levelData;
}

engine::Task<bool> CellPropertiesController::ProcessCellAsync(CellPropertyType propertyType,
                                                              CellPropertyPtr cellProperty) {
    engine::Log::Info(fmt::format("[CellPropertiesController] ProcessCellAsync {}", propertyType));
    // Lets windows from earlier steps finish before this cell opens its own.
    co_await WaitWindowsQueueAsync(_viewManager);
    if (propertyType == CellPropertyType::None) {
        engine::Log::Info("Error! Cell property type hasn't be None type");
        co_return false;
    }
    // The coroutine's frame owns the processor, which therefore lives until ProcessAsync has
    // completed.
    const std::unique_ptr<ICellPropertyProcessor> processor = CreateProcessor(propertyType);
    co_await processor->ProcessAsync(cellProperty);
    // Waits again, so that the caller continues only after the windows this cell has queued.
    co_await WaitWindowsQueueAsync(_viewManager);
    co_return true;
}

std::unique_ptr<ICellPropertyProcessor> CellPropertiesController::CreateProcessor(
    CellPropertyType propertyType) const {
    switch (propertyType) {
        case CellPropertyType::Start:
            return std::make_unique<StartCellPropertyProcessor>(*_levelData, _viewManager);
        case CellPropertyType::ChangeStats:
            return std::make_unique<ChangeStatsCellPropertyProcessor>(*_levelData, _viewManager);
        // Both event types share a processor, as do Enemy and MiniBoss below. The created object
        // does not learn the type here.
        case CellPropertyType::EventHeal:
        case CellPropertyType::Event:
            return std::make_unique<EventCellPropertyProcessor>(_viewManager, *_levelData, _modelsController,
                                                                *_sceneController);
        case CellPropertyType::MiniGame:
            return std::make_unique<MiniGameCellPropertyProcessor>(*_levelData, _viewManager);
        case CellPropertyType::Enemy:
        case CellPropertyType::MiniBoss:
            return std::make_unique<BattleCellPropertyProcessor>(*_sceneController, _viewManager,
                                                                 *_levelData);
        default:
            // Reached by any type without a case. None would end here too, but ProcessCellAsync
            // returns before that.
            throw std::out_of_range(fmt::format("No processor for cells of type {}", propertyType));
    }
}

engine::Task<> CellPropertiesController::ProcessRoundRewardAsync(CellPropertyPtr model) {
    // A null model or one of another type fails the cast; then nothing is paid and there is no
    // wait.
    if (const auto reward = std::dynamic_pointer_cast<const RoundRewardModel>(model)) {
        PayReward(*_levelData, *reward);
        co_await WaitWindowsQueueAsync(_viewManager);
    }
}

engine::Task<bool> CellPropertiesController::ProcessBossBattleAsync(CellPropertyPtr model) {
    const auto boss = std::dynamic_pointer_cast<const BattleBossModel>(model);
    if (!boss) {
        // False stands for a model that is no boss as well as for a fight not won, so the caller
        // cannot tell them apart.
        co_return false;
    }
    co_await WaitWindowsQueueAsync(_viewManager);
    // The roll button is switched off before the fight starts, and this method does not switch it
    // on again.
    SetRollButton(_viewManager, false);
    co_await StartBattleAsync(*_sceneController, boss, _viewManager);
    // The state is read only after the battle has been awaited, when it holds the outcome.
    co_return _sceneController->RequireSystem<BattleSystem>().BattleState() == BattleState::Win;
}

}  // namespace moraine
