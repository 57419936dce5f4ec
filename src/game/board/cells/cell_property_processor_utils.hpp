#pragma once

#include "engine/core/task.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/board/level/change_stats_model.hpp"

namespace moraine {

class MoraineCoreSceneController;
class MoraineLevelData;
class ViewManager;
struct LapReward;

// The steps that several kinds of cell share.
namespace CellPropertyProcessorUtils {

// Applies the model to the hero and the level, and gives what changed.
StatChanges ChangeStats(MoraineLevelData& levelData, const ChangeStatsModel& model);
void PayReward(MoraineLevelData& levelData, const LapReward& reward);
// Adds to the gold of the level and floats the amount over the hero; 0 does nothing.
void EarnGold(MoraineLevelData& levelData, int gold);
// Does nothing while the dice panel is not open.
void SetRollButton(ViewManager& viewManager, bool interactable);
// Ends once no window is open or queued.
engine::Task<> WaitWindowsQueueAsync(ViewManager& viewManager);
// Plays one fight, and waits for the windows that follow it. It stops with the scene.
engine::Task<> StartBattleAsync(MoraineCoreSceneController& sceneController, BattleEnemyModelPtr model,
                                ViewManager& viewManager);

}  // namespace CellPropertyProcessorUtils

}  // namespace moraine
