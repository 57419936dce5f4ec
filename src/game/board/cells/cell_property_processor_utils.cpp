/*
 * Carries out the effects that several kinds of cell share: stat changes, experience, gold,
 * healing and a whole fight. Experience and gold go straight into the level's state with a status
 * text, while healing is queued in the combat data. The asynchronous steps lean on the window
 * queue: a fight waits for it to empty, runs until the battle system reports an end, hides its own
 * window and waits for the queue again.
 */
#include "game/board/cells/cell_property_processor_utils.hpp"

#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/math_utils.hpp"
#include "game/battle/characters/character_stats_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/battle/windows/battle_window.hpp"
#include "game/board/level/reward_models.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/hud/dice_panel.hpp"

namespace moraine::CellPropertyProcessorUtils {

namespace {

// Zero is dropped so that no empty status floats up.
void EarnExp(MoraineLevelData& levelData, int exp) {
    if (exp != 0) {
        levelData.LevelState.SetEarnEXPValue(levelData.LevelState.EarnEXPValue() + exp);
        levelData.ShowStatus(ViewStatusType::Exp, static_cast<float>(exp));
    }
}

// The fraction is of full health: PayReward passes 1 for a full heal, and a model's Hp of 25
// arrives as 0.25.
void Heal(MoraineLevelData& levelData, float fraction) {
    levelData.CombatData.HealData.push_back({fraction, VFXType::Heal});
}

// These states end the wait in StartBattleAsync, which treats BattleOver alone as a defeat.
bool IsFightOver(BattleState state) {
    return state == BattleState::Waiting || state == BattleState::BattleOver || state == BattleState::Win;
}

}  // namespace

void EarnGold(MoraineLevelData& levelData, int gold) {
    if (gold != 0) {
        levelData.LevelState.SetEarnMetaValue(Checked::Add(levelData.LevelState.EarnMetaValue(), gold));
        levelData.ShowStatus(ViewStatusType::Gold, static_cast<float>(gold));
    }
}

// Damage, MaxHp, Protection and Hp are percentages, so a Damage of 15 reaches ApplyStat as 0.15;
// Exp and Gold are plain amounts.
StatChanges ChangeStats(MoraineLevelData& levelData, const ChangeStatsModel& model) {
    const CoreCharacter& hero = *levelData.LevelState.Character;
    StatChanges changes;
    const auto apply = [&](const char* key, StatName stat, float percent) {
        if (ChangeStatsModel::IsPresent(percent)) {
            // Records what ApplyStat returns, not the percentage that was asked for.
            changes.Add(key, hero.StatsController().ApplyStat(stat, percent / 100));
        }
    };
    apply("Damage", StatName::Damage, model.Damage);
    apply("MaxHp", StatName::Health, model.MaxHp);
    apply("Protection", StatName::Protection, model.Protection);
    // Comes after MaxHp, so the amount shown is reckoned from the maximum as read after that step.
    // With Hp 20 and a maximum of 150, 0.2 is queued as healing and 30 is recorded.
    if (ChangeStatsModel::IsPresent(model.Hp)) {
        Heal(levelData, model.Hp / 100);
        changes.Add("Hp",
                    MathfExtensions::RoundMinOne(model.Hp / 100 * hero.CharacterData().CurrentMaxHealth()));
    }
    if (model.Exp != 0) {
        EarnExp(levelData, model.Exp);
        changes.Add("Exp", static_cast<float>(model.Exp));
    }
    if (model.Gold != 0) {
        EarnGold(levelData, model.Gold);
        changes.Add("Gold", static_cast<float>(model.Gold));
    }
    return changes;
}

void PayReward(MoraineLevelData& levelData, const LapReward& reward) {
    EarnExp(levelData, reward.Exp);
    EarnGold(levelData, reward.Gold);
    if (reward.IsFullHeal) {
        Heal(levelData, 1);
    }
}

void SetRollButton(ViewManager& viewManager, bool interactable) {
    if (auto* dicePanel = viewManager.Get<DicePanel>(UiPanel::DicePanel)) {
        dicePanel->SetInteractableButton(interactable);
    }
}

engine::Task<> WaitWindowsQueueAsync(ViewManager& viewManager) {
    return engine::WaitWhile(
        [&viewManager] { return viewManager.IsShowingAnyWindow() || viewManager.IsAnyWindowInQueue(); });
}

engine::Task<> StartBattleAsync(MoraineCoreSceneController& sceneController, BattleEnemyModelPtr model,
                                ViewManager& viewManager) {
    co_await WaitWindowsQueueAsync(viewManager);
    viewManager.Show(Window::BattleWindow, model, {.BlockSwitchPanel = true});
    const engine::Ref<BattleWindow> window = viewManager.Get<BattleWindow>(Window::BattleWindow);

    auto& battle = sceneController.RequireSystem<BattleSystem>();
    // Must come before the loop: a system still resting in Waiting or Win would satisfy
    // IsFightOver at once, and the fight would be skipped.
    battle.ChangeState(BattleState::SpawnEnemies, BattleEnemyData::From(model));
    while (!IsFightOver(battle.BattleState())) {
        co_await engine::NextFrame();
    }

    const bool isLost = battle.BattleState() == BattleState::BattleOver;
    // The window may be gone by the end of the fight, hence the check. A lost fight, or an enemy
    // worth neither experience nor gold, shows no reward.
    if (window && !isLost && (model->Exp > 0 || model->Gold > 0)) {
        co_await window->ShowRewardAsync(model->Exp, model->Gold);
    }
    // Followed, so that leaving the level does not stop the hide halfway.
    co_await engine::Follow(viewManager.AsyncHide(Window::BattleWindow));
    co_await WaitWindowsQueueAsync(viewManager);
}

}  // namespace moraine::CellPropertyProcessorUtils
