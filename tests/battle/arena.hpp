/*
 * Declares the test arena: a battle host that owns the level data, config, screen rig and systems,
 * and lets a test play fights against one enemy at a time. A test describes the hero and setup in
 * ArenaOptions and the enemy in Foe, calls Fight, or Begin followed by RunUntil, and then reads
 * Hits, Windows and Level. The battle calls back through the IBattleHost overrides, which answer
 * from the arena's own members.
 */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "foundation/config/moraine_system_model.hpp"
#include "game/battle/battle_stage.hpp"
#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {

// With these defaults against the default hero, the enemy falls to the third blow: 100 health less
// 40 twice leaves 20. Rank picks the model class and Type the kind of enemy, so the two are set
// separately.
struct Foe {
    float Damage = 10;
    float Health = 100;
    float Protection = 0;
    float Evasion = 0;
    float CritChance = 0;
    EnemyType Type = EnemyType::Warrior;
    CellPropertyType Rank = CellPropertyType::Enemy;
    int Exp = 0;
    int Gold = 0;
    int Cards = 0;
};

struct ArenaOptions {
    StatMap Hero = {};  // over damage 40 and health 100
    AttackType Weapon = AttackType::Melee;
    std::vector<CardModel> Cards = {};
    float Speed = 1;
    int RoundsLimit = 30;
    std::function<void(MoraineSystemModel&)> Configure = {};
    ScreenRigOptions Screen = {};
};

CardModel SkillCard(CardName name, CardCondition condition);
CardModel StatCard(StatName stat, float amount, CardCondition condition = CardCondition::Base);

// The real stage, characters and systems without a board. Windows and panels other than the battle's own
// open blank.
class Arena : public IBattleHost {
public:
    struct OpenedWindow {
        Window Type;
        std::any Argument;
        int GoldAtOpening;
    };

    explicit Arena(const ArenaOptions& options = {});
    // Runs before any member is destroyed, so the systems are disposed while the level, rig and
    // pools still exist.
    ~Arena() override { Quit(); }

    void Begin(const Foe& foe);
    // Both throw after two minutes.
    void RunUntil(const std::function<bool()>& condition);
    BattleState RunToEnd();
    BattleState Fight(const Foe& foe) {
        Begin(foe);
        return RunToEnd();
    }

    void SetPause(bool paused);
    // Disposes the systems, as the scene does when it hides.
    void Quit();

    CoreCharacter& Hero() const { return *Level.LevelState.Character; }
    // Throws when the list is empty, so it can only be used while an enemy stands in it.
    BaseEnemy& Enemy() const { return *Level.EnemiesManager.Enemies.at(0); }
    BattleSystem& Machine() const { return RequireSystem<BattleSystem>(); }
    MoraineUserData& User();

    const MoraineSystemModel& SystemModel() const override { return Config; }
    engine::Reactive<int>& Round() override { return _round; }
    // Ignores the amounts asked for; the test decides through Deal what is offered, even an empty
    // hand.
    std::vector<CardModel> SelectMultipleCards(int, int, int, int) override { return Deal(); }
    const SystemList& Systems() const override { return _systems; }

    MoraineLevelData Level;
    MoraineSystemModel Config;
    std::function<std::vector<CardModel>()> Deal = [] { return std::vector<CardModel>(3); };
    std::vector<OpenedWindow> Windows;
    std::string Hits;  // "E40 H10": who lost how much health, in order
    // Declared after Level and Windows, which the blank windows write to, so it is destroyed
    // before them.
    ScreenRig Rig;
    std::unique_ptr<PoolManager> Pools;

private:
    ScreenRigOptions WithBlankViews(ScreenRigOptions options);
    void BuildBattle(const ArenaOptions& options);
    void RecordHits(BaseCharacter& character, char letter);
    void Tick();

    engine::Reactive<int> _round{1};
    SystemList _systems;
    bool _isPaused = false;
    // Declared last and so destroyed first, while Hits and the characters' data that its
    // subscriptions touch are still there.
    engine::Scope _scope;
};

}  // namespace moraine::test
