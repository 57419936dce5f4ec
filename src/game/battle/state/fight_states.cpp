/*
 * Plays one fight from making the enemy to its win or loss. After the entrance it circles through
 * `CheckSkills`, `SelectTurnCharacter` and the turn of the hero or an enemy, with short delays
 * between. The turn order lies in `BattleQueue`, and `TurnCharacter` tells the turn states who
 * acts. The characters play their turns themselves: the handlers set a character's state and then
 * wait in `HandleUpdate` for it to reach the one that ends the turn.
 */
#include "game/battle/state/fight_states.hpp"

#include "engine/core/log.hpp"
#include "engine/core/task.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/field_util.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/character_abilities_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/i_battle_host.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/battle/systems/combat/damage_system.hpp"
#include "game/battle/systems/enemies/enemies_spawn_system.hpp"
#include "game/battle/systems/hero/card_offer.hpp"
#include "game/battle/systems/hero/character_drop_system.hpp"
#include "game/battle/systems/level/events_spawn_system.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

namespace {
constexpr int QueuedRounds = 100;
constexpr float VictoryPause = 1.2f;
constexpr float DefeatPause = 1;
static_assert(VictoryPause <= TimeConfig::LongestPause);
}  // namespace

void SpawnEnemiesStateHandler::OnEnter() {
    try {
        // Any failure in here takes the battle back to `Waiting` before the error goes on to the
        // caller, so it doesn't stay in a fight without an enemy. The change to `PlayerRun` lies
        // outside the `try`, so an error there isn't treated as a failed spawn.
        Spawn();
    } catch (...) {
        StopRunning();
        _viewManager.Hide(Window::BattleWindow);
        _battleSystem.ChangeState(BattleState::Waiting);
        throw;
    }
    _battleSystem.ChangeState(BattleState::PlayerRun, true);
}

void SpawnEnemiesStateHandler::Spawn() {
    // Data of any other type throws and ends in the `catch` of `OnEnter`. The reference holds only
    // until the next change of state.
    const auto& data = std::any_cast<const BattleEnemyData&>(_battleSystem.StateData());
    _host.RequireSystem<EnemiesSpawnSystem>().SpawnEnemies(data);
    // An event's sign stands where the enemy comes to stand, so a fight that an event starts sends it away.
    _host.RequireSystem<EventsSpawnSystem>().HideEvent();

    BattleContext& battle = _levelData.BattleContext;
    battle.EnemyModel = data.EnemyModel;
    battle.EnemyType = BattleEnemyType::Enemy;
    // Without a model the fight counts as an ordinary one and adds no reward. With one, experience
    // and gold are added to the level's amounts now, not when the enemy is beaten.
    if (data.EnemyModel) {
        battle.EnemyType = FieldUtil::GetBattleEnemyType(data.EnemyModel->PropertyType());
        _levelData.LevelState.ExpAmount = Checked::Add(_levelData.LevelState.ExpAmount, data.EnemyModel->Exp);
        _levelData.LevelState.RewardAmount =
            Checked::Add(_levelData.LevelState.RewardAmount, data.EnemyModel->Gold);
    }
}

void BattleStateHandler::OnEnter() {
    StopRunning();
    CreateFightQueue();
    _host.RequireSystem<EnemiesSpawnSystem>().ShowEnemies();
    Hero().ChangeState(CharacterState::StartBattle);
    Hero().ChangeState(CharacterState::Wait);
    _levelData.BattleContext.RoundsComplete.SetAndNotify(1);
    // Marks the first turn, which belongs to round 1 already and so must not raise the counter.
    _levelData.BattleContext.BattleStart = true;

    engine::After(_battleSystem, TimeConfig::EntranceTime, [this] {
        _battleSystem.ChangeStateWithDelay(BattleState::CheckSkills, TimeConfig::StepDelay);
        _viewManager.Show(UiPanel::CoreSkillsPanel);
    });
}

// Lines up whole rounds with the hero first: with enemies A and B the queue reads hero, A, B,
// hero, A, B and so on, 300 entries in all. Clearing it drops turns left from the fight before.
// The enemies have to exist by now, as later ones get no turns from here.
void BattleStateHandler::CreateFightQueue() {
    CustomQueue<BattleQueueData>& queue = _levelData.BattleContext.BattleQueue;
    queue.Clear();
    for (int round = 0; round < QueuedRounds; ++round) {
        queue.Enqueue({Hero()});
        for (const auto& enemy : _levelData.EnemiesManager.Enemies) {
            queue.Enqueue({enemy});
        }
    }
}

void CheckSkillsBattleHandlerState::OnEnter() {
    Hero().AbilitiesController().ChangeStateWithUsingAbility(Hero().CurrentState());
}

void CheckSkillsBattleHandlerState::HandleUpdate() {
    // If no skill was due, the hero isn't in `UseAbilities` and the next update moves straight on.
    if (Hero().CurrentState() != CharacterState::UseAbilities) {
        _battleSystem.ChangeState(BattleState::SelectTurnCharacter);
    }
}

void BattleSelectTurnCharacterState::HandleUpdate() {
    // With no enemy left the hero gets the turn without touching the queue or checking the round
    // limit, because only the end of the hero's turn leads to `WinFight`.
    if (!_levelData.EnemiesManager.AnyAlive()) {
        return GiveTurn(Hero());
    }
    BattleContext& battle = _levelData.BattleContext;
    const int round = battle.RoundsComplete.Value();
    const std::optional<BattleQueueData> turn = battle.BattleQueue.Dequeue();
    // The fight is also lost when the queue runs dry or the next character no longer exists. With
    // a limit of 3, the hero's third turn raises the counter to 3 and is still played; if an enemy
    // survives it, the next selection ends the fight.
    if (!turn || !turn->Character || round >= _levelData.CoreModel.RoundsLimit) {
        return _battleSystem.ChangeState(BattleState::BattleOver);
    }
    // A round begins with the hero's regular turn. A counter-attack is an extra turn within the
    // round and doesn't count.
    if (!battle.BattleStart && turn->Character.Get() == &Hero() && !turn->IsCounterAttack) {
        engine::Guarded([&] { battle.RoundsComplete.Set(round + 1); });
    }
    GiveTurn(*turn->Character);
    battle.BattleStart = false;
}

void BattleSelectTurnCharacterState::GiveTurn(BaseCharacter& character) {
    // Has to be set before the change of state, since `EnemyTurn` reads it on entry.
    _levelData.LevelState.TurnCharacter = character;
    character.IsFirstAttack = true;
    _battleSystem.ChangeStateWithDelay(
        &character == &Hero() ? BattleState::PlayerTurn : BattleState::EnemyTurn, TimeConfig::StepDelay);
}

void PlayerTurnBattleStateHandler::OnEnter() {
    Hero().CharacterData().NeedCheckMulti = true;
    Hero().ChangeState(CharacterState::TurnStart);
    Hero().AbilitiesController().ChangeStateWithUsingAbility(CharacterState::WaitTurn);
}

void PlayerTurnBattleStateHandler::HandleUpdate() {
    if (Hero().CurrentState() != CharacterState::TurnEnd) {
        return;
    }
    _levelData.LevelState.TurnCharacter = nullptr;
    if (_levelData.EnemiesManager.AnyAlive()) {
        // Starts the count of enemy turns again; each enemy's turn raises it by one.
        _levelData.EnemiesManager.EnemyIndex = 0;
        _battleSystem.ChangeStateWithDelay(BattleState::CheckSkills, TimeConfig::StepDelay);
    } else {
        WinFight();
    }
}

void PlayerTurnBattleStateHandler::WinFight() {
    _viewManager.Hide(UiPanel::CoreSkillsPanel);
    const BattleEnemyType enemyType = _levelData.BattleContext.EnemyType;
    // A beaten boss ends the level at once, without the pause or the hero's wait for the next
    // wave.
    if (enemyType == BattleEnemyType::Boss) {
        return _battleSystem.ChangeState(BattleState::Win);
    }
    // The way to `Waiting` is set before the cards are offered, so an error in the offer can't
    // hold the battle in this state.
    _battleSystem.ChangeStateWithDelay(BattleState::Waiting, VictoryPause);
    if (enemyType == BattleEnemyType::MiniBoss) {
        engine::Guarded([this] { OfferMiniBossCards(); });
    }
    Hero().ChangeState(CharacterState::WaitNextWave);
}

void PlayerTurnBattleStateHandler::OfferMiniBossCards() {
    // `Spawn` sets `MiniBoss` only from a model, so there is one to read here.
    const BattleEnemyModel& model = *_levelData.BattleContext.EnemyModel;
    if (model.ShowCardsAmount > 0) {
        std::vector<CardModel> cards =
            _host.SelectMultipleCards(model.ShowCardsAmount, model.CommonProbability, model.EpicProbability,
                                      model.LegendaryProbability);
        ListExtensions::Shuffle(cards);
        ShowCardOffer(_viewManager, std::move(cards));
    }
}

void EnemyTurnBattleStateHandler::OnEnter() {
    if (const auto& enemy = _levelData.LevelState.TurnCharacter) {
        enemy->ChangeState(CharacterState::WaitTurn);
        ++_levelData.EnemiesManager.EnemyIndex;
    }
}

void EnemyTurnBattleStateHandler::HandleUpdate() {
    auto& enemy = _levelData.LevelState.TurnCharacter;
    // One of the hero's projectiles may kill it in the middle of its turn.
    if (IsAlive(enemy) && enemy->CurrentState() != CharacterState::TurnEnd) {
        return;
    }
    // `enemy` is a reference, so this clears the level's `TurnCharacter` itself.
    enemy = nullptr;
    // The hero's defeat is decided only once the enemy's turn is over. If the enemy died instead
    // and was the last, the path through `CheckSkills` still gives the hero the turn that wins the
    // fight.
    if (Hero().CharacterData().CurrentHealth() <= 0) {
        _battleSystem.ChangeState(BattleState::BattleOver);
    } else {
        _battleSystem.ChangeStateWithDelay(BattleState::CheckSkills, TimeConfig::StepDelay);
    }
}

void BattleOverBattleStateHandler::OnEnter() {
    _levelData.LevelState.Lose = true;
    // The first value of the pair tells the window of a loss; `WinStateHandler` passes true there.
    _viewManager.Show(Window::CoreCompletedWindow, std::pair(false, true), {.DelaySec = DefeatPause});
}

void WinStateHandler::OnEnter() {
    // The systems stop before the boss has finished falling, and the window settles the gold as it opens.
    _host.RequireSystem<DamageSystem>().ReportKillsNow();
    // Comes after the kills are reported and before the window is shown, so that their gold is in
    // place when the window settles it.
    _host.RequireSystem<CharacterDropSystem>().PayKills();
    _levelData.LevelState.Win = true;
    _viewManager.Show(Window::CoreCompletedWindow, std::pair(true, true));
}

}  // namespace moraine
