#pragma once

#include <memory>
#include <vector>

#include "foundation/config/core_model.hpp"
#include "foundation/user/level_data.hpp"
#include "game/battle/model/battle_enemy_type.hpp"
#include "game/battle/model/battle_records.hpp"
#include "game/battle/model/custom_queue.hpp"
#include "game/battle/model/level_state.hpp"
#include "game/battle/model/time_config.hpp"
#include "game/board/cards/card_model.hpp"
#include "game/board/level/level_config.hpp"

namespace moraine {

class BaseProjectile;
class CoreBaseEvent;
struct ActiveAbility;
struct BattleEnemyModel;
struct DamageData;
struct LevelFiles;
struct StatAbility;

// The enemies of the current fight.
struct EnemiesManager {
    void RemoveEnemy(BaseEnemy& enemy);
    // A killed enemy is dying at once, but stays active until the damage system has finished its frame.
    bool AnyActive() const;
    bool AnyAlive() const;

    int EnemyIndex = 0;
    std::vector<engine::Ref<BaseEnemy>> Enemies;
    std::vector<engine::Ref<BaseEnemy>> CanAttackEnemies;
};

struct EventsManager {
    engine::Ref<CoreBaseEvent> ActiveEvent;    // the banner sliding in
    engine::Ref<CoreBaseEvent> DisabledEvent;  // the one that has arrived, until it has slid out
};

// Cards that wait to be given to the hero or taken away.
struct CardsManager {
    void AddCard(const CardModel& card) { CardsNeedAdd.push_back(card); }
    // Withdraws a card that has not been given yet.
    void RemoveCard(const CardModel& card);

    std::vector<CardModel> CardsNeedAdd;
    std::vector<CardModel> CardsNeedRemove;
};

struct StatusesManager {
    std::vector<StatusTask> StatusTasks;
};

struct ProjectilesManager {
    std::vector<engine::Ref<BaseProjectile>> CharacterProjectiles;
    std::vector<engine::Ref<BaseProjectile>> EnemiesProjectiles;
};

struct VFXManager {
    void Remove(const VfxData& vfx);

    std::vector<VfxData> VFX;
};

enum class CardSelectState { Wait, Select, Selected };
enum class IdleState { None, Wait, Run, End };

// The current fight.
struct BattleContext {
    CustomQueue<BattleQueueData> BattleQueue;
    std::vector<std::shared_ptr<const ActiveAbility>> ActiveAbilities;
    std::vector<std::shared_ptr<const StatAbility>> ActiveStatAbilities;
    moraine::CardSelectState CardSelectState = CardSelectState::Select;
    moraine::IdleState IdleState = IdleState::None;
    engine::Reactive<int> RoundsComplete;
    BattleEnemyType EnemyType = BattleEnemyType::Enemy;
    std::shared_ptr<const BattleEnemyModel> EnemyModel;
    bool BattleStart = false;  // until the first turn has been chosen
};

struct CombatData {
    std::vector<std::shared_ptr<moraine::DamageData>> DamageData;
    std::vector<std::shared_ptr<moraine::DamageData>> EnemiesDamageData;
    std::vector<StatusData> Statuses;
    std::vector<DropData> DropsData;
    std::vector<moraine::DieData> DieData;
    std::vector<moraine::HealData> HealData;
};

// The state of one run of a level. The systems, the board and the screens talk through its queues: anybody
// appends, and exactly one system drains each in its update.
class MoraineLevelData : public LevelData {
public:
    // Queues a floating text over the hero.
    void ShowStatus(ViewStatusType type, float value = 0);

    moraine::LevelConfig LevelConfig;
    std::shared_ptr<const LevelFiles> Files;  // as read with the level file; the save holds none
    moraine::TimeConfig TimeConfig;
    moraine::EnemiesManager EnemiesManager;
    moraine::EventsManager EventsManager;
    moraine::CardsManager CardsManager;
    moraine::StatusesManager StatusesManager;
    moraine::ProjectilesManager ProjectilesManager;
    moraine::VFXManager VFXManager;
    moraine::BattleContext BattleContext;
    moraine::CombatData CombatData;
    moraine::LevelState LevelState;
    moraine::CoreModel CoreModel;
};

}  // namespace moraine
