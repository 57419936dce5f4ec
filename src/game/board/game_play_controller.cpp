/*
 * Sets a level's board up, takes it down and answers questions about its cells. ConstructAsync
 * loads the models, chooses the seed, fills the cells, places the pin and only then connects the
 * dice. Cell lookups go through _cells, where a cell's position serves as its index and the ids
 * link each cell to the next. Terminate undoes all this, so that the same controller can serve
 * another level.
 */
#include "game/board/game_play_controller.hpp"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "foundation/factories/scene_object_factory.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cells/cell_properties_controller.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "game/board/views/cell_view.hpp"
#include "game/board/views/dice_view.hpp"
#include "game/board/views/field_view_controller.hpp"
#include "game/board/views/player_pin_view.hpp"
#include "game/progression/location_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

namespace {

// Gives a shuffled order of the seed indexes and starts at its front. Three seeds may give 2, 0,
// 1, with 2 as the current index.
DiceData NewSeedOrder(int seedCount) {
    // Without this check, front() below would read from an empty vector.
    if (seedCount == 0) {
        throw std::out_of_range("The level has no seeds");
    }
    DiceData order;
    order.DiceRollIndexes.resize(seedCount);
    std::iota(order.DiceRollIndexes.begin(), order.DiceRollIndexes.end(), 0);
    ListExtensions::Shuffle(order.DiceRollIndexes);
    order.DiceRollIndex = order.DiceRollIndexes.front();
    return order;
}

// -1 for an empty order.
int NextSeedIndex(const DiceData& order) {
    const std::vector<int>& indexes = order.DiceRollIndexes;
    const auto current = std::ranges::find(indexes, order.DiceRollIndex);
    // In the order 2, 0, 1, index 0 is followed by 1, and 1 wraps round to 2. An index that is not
    // in the order also leads to the front.
    if (current != indexes.end() && current + 1 != indexes.end()) {
        return *(current + 1);
    }
    return indexes.empty() ? -1 : indexes.front();
}

}  // namespace

GamePlayController::GamePlayController(ICellPropertiesController& cellPropertiesController,
                                       moraine::ModelsController& modelsController,
                                       moraine::DiceController& diceController,
                                       IResourceManager& resourceManager, IUserController& userController,
                                       ViewManager& viewManager,
                                       StatisticActionsController& actionsController,
                                       SceneObjectFactory& sceneObjectFactory, engine::SignalBus& signalBus)
    : _cellPropertiesController(cellPropertiesController),
      _modelsController(modelsController),
      _diceController(diceController),
      _resourceManager(resourceManager),
      _userController(userController),
      _viewManager(viewManager),
      _actionsController(actionsController),
      _sceneObjectFactory(sceneObjectFactory),
      _signalBus(signalBus) {}

engine::Task<> GamePlayController::ConstructAsync(
    engine::Ref<MoraineCoreSceneController> sceneController,
    engine::Ref<moraine::FieldViewController> fieldViewController,
    std::shared_ptr<MoraineLevelData> levelData, MoraineUserData& userData,
    LocationController& locationController) {
    // Stored before the first wait, because the loading steps below already read these members.
    _sceneController = sceneController;
    _fieldViewController = fieldViewController;
    _levelData = levelData;
    _userData = &userData;
    IsTutorLoc = locationController.CurrentLocation().Index == 0;
    _cellPropertiesController.Construct(*sceneController, *levelData);

    // The seed count used by CheckDiceData comes from these models, so they have to be loaded
    // first.
    co_await _modelsController.LoadModelsAsync(*levelData);
    co_await LoadPlayerPin();

    // Laps count from 1. This must be set before IsLastLap and CreateCells, which read it; in a
    // level of one round, the first lap is already the last.
    Round.Set(1);
    CheckDiceData(userData, false);
    const int seedIndex = userData.DiceData->DiceRollIndex;
    // The same index goes to the models and, further down, to the dice, so that the cells and the
    // rolls belong to one seed.
    _modelsController.SetSeedModel(seedIndex);
    CreateCells(IsLastLap());
    PlacePinOnStart();

    _diceController.TryInitRolls(seedIndex);
    // The dice are connected last, when the cells and the pin are in place for a roll to act on.
    _diceController.CanRoll = [this](int roll) { return CanRoll(roll); };
    _diceController.OnNextRoll.Subscribe(*this, &GamePlayController::NextRollHandler);
    _fieldViewController->DiceView().OnClick.Subscribe(*this, &GamePlayController::DiceClickHandler);
}

// Running work is stopped before the state it uses is cleared.
void GamePlayController::Terminate() {
    Cancel();
    _cellPropertiesController.Terminate();
    if (_fieldViewController) {
        // Needs both the field controller and _cells, so it runs before either is let go. The
        // check covers a level whose field was never set or is already gone.
        ResetCells(false);
    }
    _diceController.Dispose();
    _modelsController.Dispose();

    _sceneController = nullptr;
    _fieldViewController = nullptr;
    _levelData = nullptr;
    _move = {};
    _cells.clear();
    _currentCellId.clear();
    _isMoving = false;
    _needBossChange = false;
    IsTutorLoc = false;
    Round = engine::Reactive<int>();  // unannounced: no lap has ended
}

void GamePlayController::Dispose() {
    // The next level may have begun in the frame in which the last one's scene is destroyed.
    if (!_sceneController || _sceneController->GetNode().IsBeingDestroyed()) {
        Terminate();
    }
}

// Moves the player on to the next seed each time a level is built, and writes the result into the
// user data passed in. A first-time player gets a new order and starts at its front without a step
// forward.
void GamePlayController::CheckDiceData(MoraineUserData& state, bool /*isSaved*/) const {
    const int seedCount = static_cast<int>(_modelsController.RollsWithSeed.size());
    if (!state.DiceData) {
        engine::Log::Info("DiceData is null. New was created");
        state.DiceData = NewSeedOrder(seedCount);
        return;
    }
    const int next = NextSeedIndex(*state.DiceData);
    // With the order 3, 1, 0, 2 and only 3 seeds left, a step that lands on 3 is out of range, so
    // a new order is drawn. This also covers the -1 of an empty order.
    if (next >= 0 && next < seedCount) {
        state.DiceData->DiceRollIndex = next;
    } else {  // an update has removed seeds
        state.DiceData = NewSeedOrder(seedCount);
    }
    engine::Log::Info(fmt::format("DiceData NEW index {}", state.DiceData->DiceRollIndex));
}

engine::Task<> GamePlayController::LoadPlayerPin() {
    const engine::Prefab prefab =
        co_await _resourceManager.LoadPrefab(_levelData->LevelConfig.PlayerPinViewName);
    // The pin is created under the field's root, so the field controller must be set by then.
    playerPinView =
        _sceneObjectFactory.Create(prefab, &_fieldViewController->FieldRoot()).GetComponent<PlayerPinView>();
    if (!playerPinView) {
        engine::Log::Error("PlayerView is null");
    }
}

void GamePlayController::CreateCells(bool skipStart) {
    // The cells must be in _cells before they are filled, as ReconstructCells finds them by
    // position.
    for (const auto& [id, point] : _fieldViewController->CellPoints) {
        _cells.Add(id, std::make_shared<CellData>(point));
    }
    ReconstructCells(Round.Value(), skipStart, false);
    // On the last lap the start cell becomes the boss's cell, which is why its usual content is
    // skipped.
    if (skipStart) {
        _fieldViewController->TransformStartCellToBoss();
    }
}

void GamePlayController::PlacePinOnStart() {
    const auto start =
        std::ranges::find_if(_cells, [](const auto& entry) { return entry.second->IsStartPoint(); });
    // A field without a start cell cannot be played, so the level's construction fails here.
    if (start == _cells.end()) {
        throw std::runtime_error("The field has no start point");
    }
    _currentCellId = start->first;
    playerPinView->GetNode().SetWorldPosition(PinPosition(CurrentCell()));
    // One above its cell, so that the pin is drawn over it.
    playerPinView->SetSortOrder(CurrentCell().SortOrder() + 1);
}

// Clears the view and the data of a cell together, so that the two do not drift apart. With
// skipFirst, the start cell keeps both.
void GamePlayController::ResetCells(bool skipFirst) {
    for (const auto& [id, cell] : _cells) {
        if (!skipFirst || !cell->IsStartPoint()) {
            _fieldViewController->ResetPropertyView(id);
            cell->ResetProperty();
        }
    }
}

engine::Task<> GamePlayController::ReconstructCells(int round, bool skipStartCell, bool withAnimation) {
    for (int index = 0; index < CellCount(); ++index) {
        // Cells are filled one after another, and the try block sits inside the loop so that one
        // failure does not cost the cells after it.
        try {
            co_await _fieldViewController->SetPropertyView(CellAt(index).Id(),
                                                           _modelsController.GetCellType(index, round),
                                                           skipStartCell, withAnimation);
        } catch (const std::exception& error) {
            engine::Log::Exception(error);  // the cell stays bare, and the pin walks over it
        }
    }
    // A short pause after the animated refill; a fill without animation ends at once.
    if (withAnimation) {
        co_await engine::Delay(0.2f);
    }
}

bool GamePlayController::IsLastLap() const {
    return Round.Value() == _levelData->LevelConfig.Rounds;
}

ICell& GamePlayController::CellAt(int index) const {
    return *_cells.Values().at(index);
}

engine::Vec2 GamePlayController::PinPosition(const ICell& cell) {
    // A point without a view falls back on the position of its reference point.
    const ICellPoint& point = cell.CellPoint();
    return point.View() ? point.View()->PinPosition() : point.ViewRefPoint().WorldPosition();
}

// Gives null when the cell, its link or the linked cell is missing, so the caller has to check.
// The pointer is not owned: the cell belongs to _cells and is gone once Terminate clears it.
ICell* GamePlayController::GetNextCellPointId(const std::string& cellId) const {
    const std::shared_ptr<ICell> cell = _cells.GetOr(cellId);
    if (!cell) {
        engine::Log::Error(fmt::format("Cell point {} not found", _currentCellId));
        return nullptr;
    }
    const std::string nextId = cell->NextPointId();
    ICell* next = _cells.GetOr(nextId).get();
    if (nextId.empty()) {
        engine::Log::Error(fmt::format("Cell next step Id {} not found", nextId));
    } else if (!next) {
        engine::Log::Error(fmt::format("Next sell point {} not found", nextId));
    }
    return next;
}

// With no start cell noted for the move, it counts from the first cell.
ICell& GamePlayController::GetStartMoveCell() const {
    return _move.StartCell ? *_move.StartCell : CellAt(0);
}

ICell& GamePlayController::GetStopMoveCell(int steps) const {
    // Negative steps count as none. Index() is used as a position in _cells, so the two orders
    // must agree.
    const int index = GetStartMoveCell().Index() + std::max(steps, 0);
    // On a field of 24 cells, 5 steps from cell 22 reach 27: on an ordinary lap that is cell 3,
    // but on the last lap the pin stops at cell 0.
    return CellAt(index >= CellCount() && IsLastLap() ? 0 : index % CellCount());
}

// Looks up the content for the current lap, so the same cell can hold something else on the next
// one. On failure the cell keeps the property it had, and false tells the caller not to rely on
// it.
bool GamePlayController::SetCellProperty(ICell& cell) {
    const auto [type, content] = _modelsController.GetCellProperty(cell.Index(), Round.Value());
    if (!content) {
        engine::Log::Error(fmt::format("Property {} for cell {} not found", type, cell.Id()));
        return false;
    }
    cell.SetProperty(type, content);
    return true;
}

}  // namespace moraine
