/*
 * Tells the tutorial and the statistics what happens on the board. The tutorial signals are fired
 * from within a move and name the cell ahead or the stop, while SendStata reports the current cell
 * along with the hero, the dice and the lap. Both rely on _move, so during a move they must come
 * after BeginMove has filled it.
 */
#include <algorithm>

#include <fmt/format.h>

#include "analytics/statistic_actions_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/data/number_text.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/level/models_controller.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

namespace {

// The start cell counts as the boss on the last lap. A value outside the enum passes the switch
// and throws, which the guard in BeginMove absorbs.
std::string_view TutorialWord(CellPropertyType type, bool isLastLap) {
    switch (type) {
        case CellPropertyType::None:
            engine::Log::Info("Error! Cell property type hasn't be None type");
            return "";
        case CellPropertyType::Start:
            return isLastLap ? "boss" : "start";
        case CellPropertyType::Boss:
            return "boss";
        case CellPropertyType::ChangeStats:
            return "stats";
        case CellPropertyType::EventHeal:
            return "heal";
        case CellPropertyType::Event:
            return "event";
        case CellPropertyType::MiniGame:
            return "minigame";
        case CellPropertyType::Enemy:
            return "enemy";
        case CellPropertyType::MiniBoss:
            return "miniboss";
    }
    throw std::out_of_range(fmt::format("Unknown cell property type {}", type));
}

}  // namespace

void GamePlayController::CellTutorCheck() {
    const int index = _move.StopCell->Index();
    // The pin hasn't moved yet, so a stop beyond the start cell must be looked up in the next
    // round: from index 18 of 20, a roll of 5 gives 23 and so Round + 1. The last lap has no next
    // one.
    const bool entersNextLap = !IsLastLap() && ReachesStart(_move.DiceValue);
    const CellPropertyType type =
        _modelsController.GetCellType(index, Round.Value() + (entersNextLap ? 1 : 0));
    // With 20 cells these are the indices 0, 1 and 19, giving names like "cell_enemy_right".
    const bool isNearStart = index <= 1 || index == CellCount() - 1;
    _signalBus.Fire(TutorialStartSignal{
        fmt::format("cell_{}{}", TutorialWord(type, IsLastLap()), isNearStart ? "_right" : "")});
}

void GamePlayController::SignalStopMove() {
    if (IsTutorLoc) {
        _signalBus.Fire(TutorialSignal{std::string(StopMoveEvent)});
    }
}

void GamePlayController::SendStata(const std::string& actionName, int steps, const std::string& str7) {
    if (!_cells.Contains(_currentCellId)) {
        return;
    }
    ICell& cell = CurrentCell();
    // Fills in the content first, so that the event can name it. The two guards are separate: if
    // this fails, the event is still sent.
    if (!cell.CellProperty()) {
        engine::Guarded([&] { SetCellProperty(cell); });
    }
    engine::Guarded([&] { SendBoardEvent(actionName, steps, str7); });
}

void GamePlayController::SendBoardEvent(const std::string& actionName, int steps, const std::string& str7) {
    const ICell& cell = CurrentCell();
    const CharacterData& hero = _levelData->LevelState.Character->CharacterData();
    // int10 is 1 only if the move also began on the last lap. With 3 rounds, a move that starts in
    // lap 2 and crosses into lap 3 has StartLap 2 against Round 3 and reports 0. Health below zero
    // is reported as 0.
    _actionsController.SendActionsEvent({
        .name1 = "board",
        .actionType = actionName,
        .uuid1 = _levelData->LevelConfig.LevelGuid,
        .int1 = _userData->GameData.CurrentLocationIndex,
        .int2 = static_cast<int>(_levelData->TimeConfig.Stopwatch.ElapsedSeconds()),
        .int3 = _diceController.RollsCount,
        .int4 = _diceController.RollsSumCount(),
        .int5 = Round.Value(),
        .int6 = cell.Index(),
        .int7 = _levelData->LevelState.CurrentLevel,
        .int8 = steps,
        .int9 = ReachesStart(steps),
        .int10 = ReachesStart(steps) && IsLastLap() && _move.StartLap == Round.Value(),
        .str1 = engine::EnumName(cell.PropertyType()),
        .str2 = ContentName(cell),
        .str3 = engine::FloatText(hero.CurrentAttack()),
        .str4 = engine::FloatText(hero.CurrentProtection()),
        .str5 = engine::FloatText(std::max(hero.CurrentHealth(), 0.f)),
        .str6 = engine::FloatText(hero.CurrentMaxHealth()),
        .str7 = str7,
    });
}

// Landing exactly on the start counts too: index 18 plus 2 steps reaches 20 of 20 cells.
bool GamePlayController::ReachesStart(int steps) const {
    return GetStartMoveCell().Index() + steps >= CellCount();
}

// Enemies are named by their kind, other content by its Id, and a cell without content gives an
// empty text.
std::string GamePlayController::ContentName(const ICell& cell) const {
    if (cell.IsStartPoint() && IsLastLap()) {
        return "Boss";
    }
    const ICellProperty* content = cell.CellProperty().get();
    if (dynamic_cast<const BattleEnemyModel*>(content)) {
        return engine::EnumName(content->PropertyType());
    }
    return content ? content->Id : "";
}

}  // namespace moraine
