#pragma once

#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/data/ordered_map.hpp"
#include "game/board/cells/cell.hpp"

namespace engine {
class SignalBus;
}

namespace moraine {

class DiceController;
class FieldViewController;
class ICellPropertiesController;
class IResourceManager;
class LocationController;
class ModelsController;
class MoraineCoreSceneController;
class MoraineLevelData;
class IUserController;
class MoraineUserData;
class PlayerPinView;
class SceneObjectFactory;
class StatisticActionsController;
class ViewManager;

// Runs the board of a level: it walks the pin for every roll, counts the laps and has each landing processed.
// It lives as long as the application, but its tasks and subscriptions end with the level.
class GamePlayController : public engine::Scope {
public:
    using CellTable = engine::OrderedMap<std::string, std::shared_ptr<ICell>>;

    GamePlayController(ICellPropertiesController& cellPropertiesController,
                       moraine::ModelsController& modelsController, moraine::DiceController& diceController,
                       IResourceManager& resourceManager, IUserController& userController,
                       ViewManager& viewManager, StatisticActionsController& actionsController,
                       SceneObjectFactory& sceneObjectFactory, engine::SignalBus& signalBus);

    engine::Task<> ConstructAsync(engine::Ref<MoraineCoreSceneController> sceneController,
                                  engine::Ref<moraine::FieldViewController> fieldViewController,
                                  std::shared_ptr<MoraineLevelData> levelData, MoraineUserData& userData,
                                  LocationController& locationController);
    // Ends the level, wherever its move has got to.
    void Terminate();
    // For a scene that is destroyed without having been hidden.
    void Dispose();

    // Sends one "board" statistic. Never fails, and does nothing between levels.
    void SendStata(const std::string& actionName, int steps, const std::string& str7);
    // Begins the saved order of the level's seeds, or moves on to its next seed.
    void CheckDiceData(MoraineUserData& state, bool isSaved) const;

    moraine::FieldViewController& FieldViewController() const { return *_fieldViewController; }
    moraine::DiceController& DiceController() const { return _diceController; }
    moraine::ModelsController& ModelsController() const { return _modelsController; }
    const std::string& CurrentCellID() const { return _currentCellId; }
    // Where the current or last move stops; null before the first.
    ICell* StopMoveCell() const { return _move.StopCell; }
    const CellTable& Cells() const { return _cells; }
    bool IsMoving() const { return _isMoving; }
    // Whether a roll of so many cells would move the pin now: a level goes on and the pin stands still.
    bool CanRoll(int roll) const;

    engine::Reactive<int> Round;  // from 1; 0 between levels
    bool IsTutorLoc = false;

private:
    struct Move {
        ICell* StartCell = nullptr;
        ICell* StopCell = nullptr;
        int StartLap = 0;
        int DiceValue = 0;
    };

    // Building the board.
    engine::Task<> LoadPlayerPin();
    void CreateCells(bool skipStart);
    void PlacePinOnStart();
    void ResetCells(bool skipFirst);
    engine::Task<> ReconstructCells(int round, bool skipStartCell, bool withAnimation);

    // Its cells.
    int CellCount() const { return static_cast<int>(_cells.size()); }
    bool IsLastLap() const;
    ICell& CurrentCell() const { return *_cells.At(_currentCellId); }
    ICell& CellAt(int index) const;
    static engine::Vec2 PinPosition(const ICell& cell);
    bool ReachesStart(int steps) const;
    ICell* GetNextCellPointId(const std::string& cellId) const;
    ICell& GetStartMoveCell() const;
    ICell& GetStopMoveCell(int steps) const;
    bool SetCellProperty(ICell& cell);

    // A move.
    void DiceClickHandler();
    void NextRollHandler(int steps) { MakeMoveAsync(steps); }
    engine::Task<> MakeMoveAsync(int steps);
    engine::Task<bool> PlayMove(int steps);
    void BeginMove(int steps);
    void EndMove(bool freeRollButton);
    void StartRun();
    engine::Task<> StopRun(CellPropertyPtr content);
    engine::Task<bool> Land(ICell& cell);
    engine::Task<bool> CheckCellAsync(ICell& cell);
    engine::Task<> FightBoss();
    engine::Task<> FinishLap(bool skipStartCell);
    engine::Task<> MovePlayerToCellPointAsync(ICell& cell);
    engine::Task<> MovePlayerPinAsync(engine::Vec2 start, engine::Vec2 end, float duration,
                                      float speedMultiplier);
    void PressCurrentCell(float speedMultiplier) const;

    // Telling others.
    void CellTutorCheck();
    void SignalStopMove();
    void SendBoardEvent(const std::string& actionName, int steps, const std::string& str7);
    std::string ContentName(const ICell& cell) const;

    ICellPropertiesController& _cellPropertiesController;
    moraine::ModelsController& _modelsController;
    moraine::DiceController& _diceController;
    IResourceManager& _resourceManager;
    IUserController& _userController;
    ViewManager& _viewManager;
    StatisticActionsController& _actionsController;
    SceneObjectFactory& _sceneObjectFactory;
    engine::SignalBus& _signalBus;

    engine::Ref<MoraineCoreSceneController> _sceneController;
    engine::Ref<moraine::FieldViewController> _fieldViewController;
    engine::Ref<PlayerPinView> playerPinView;
    std::shared_ptr<MoraineLevelData> _levelData;
    MoraineUserData* _userData = nullptr;
    CellTable _cells;
    std::string _currentCellId;
    Move _move;
    bool _isMoving = false;
    bool _needBossChange = false;  // the start cell turns into the boss at the next step
};

}  // namespace moraine
