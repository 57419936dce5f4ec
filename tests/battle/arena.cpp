/*
 * Puts together a whole battle for tests and steps it frame by frame. The constructor loads
 * resources, fills the config with abilities and levels, then builds the stage, hero, enemies and
 * systems from them. A Ticker on the stage node drives the systems through Tick, which stands
 * still while paused or once the level is won or lost. Begin starts a fight, RunUntil advances
 * frames until a condition holds, and the health changes of both sides gather in Hits. Windows
 * other than the battle's own are swapped for blanks that note their opening in Windows.
 */
#include "tests/battle/arena.hpp"

#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/characters/character_cards_controller.hpp"
#include "game/battle/systems/level/core_base_event.hpp"
#include "game/board/views/background_parallax.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/views/view_factories.hpp"

namespace moraine::test {

namespace {

// At 60 frames a second this makes 7200 frames, or two minutes of play.
constexpr int LongestRunInFrames = 120 * 60;

class BlankWindow : public BaseUIController {
public:
    using BaseUIController::Show;
    engine::Task<> Show(std::any args, IWindowClosedCallbackReceiver* receiver, Window window) override {
        // Noted before the base call, so GoldAtOpening is what had been earned when the window was
        // asked to show, not what came in later.
        Owner->Windows.push_back({window, args, Owner->Level.LevelState.EarnMetaValue()});
        return BaseUIController::Show(args, receiver, window);
    }

    Arena* Owner = nullptr;
};

class BlankWindows : public WindowFactory {
public:
    BlankWindows(IResourceManager& resources, Arena& arena) : WindowFactory(resources), _arena(arena) {}

    BaseUIController& Create(Window window, engine::Node& parent) override {
        // The battle's own window stays real and therefore leaves no entry in Windows.
        if (window == Window::BattleWindow) {
            return WindowFactory::Create(window, parent);
        }
        auto& view = engine::Node::Create(engine::EnumName(window), &parent).AddComponent<BlankWindow>();
        // Show dereferences Owner, so it has to be set before the view is handed out.
        view.Owner = &_arena;
        return view;
    }

private:
    Arena& _arena;
};

class BlankPanels : public PanelFactory {
public:
    explicit BlankPanels(IResourceManager& resources) : PanelFactory(resources) {}

    BaseUIController& Create(UiPanel panel, engine::Node& parent) override {
        return engine::Node::Create(engine::EnumName(panel), &parent).AddComponent<BaseUIController>();
    }
};

class Ticker : public engine::Component {
public:
    std::function<void()> Tick;

private:
    // An unset Tick would throw std::bad_function_call here, so it must be assigned before the
    // first frame.
    void Update() override { Tick(); }
};

// The rank picks the class of the model, and Begin fills in the numbers afterwards. Ranks other
// than Boss and MiniBoss get the plain enemy model.
std::shared_ptr<BattleEnemyModel> ModelOfRank(CellPropertyType rank) {
    if (rank == CellPropertyType::Boss) {
        return std::make_shared<BattleBossModel>();
    }
    if (rank == CellPropertyType::MiniBoss) {
        return std::make_shared<BattleMiniBossModel>();
    }
    return std::make_shared<BattleEnemyModel>();
}

}  // namespace

CardModel SkillCard(CardName name, CardCondition condition) {
    return {.Name = name, .Type = CardType::Skill, .Condition = condition};
}

CardModel StatCard(StatName stat, float amount, CardCondition condition) {
    return {.Name = CardName::Attack, .Condition = condition, .Stats = {{stat, amount}}};
}

Arena::Arena(const ArenaOptions& options) : Rig(WithBlankViews(options.Screen)) {
    engine::Log::SetFilter(engine::LogLevel::Info);
    Rig.Load({ResourceGroup::location1, ResourceGroup::core_enemies, ResourceGroup::fields});
    // Copies the ability into a shared_ptr of its own class, so nothing of the derived type is
    // sliced off in the list. Damage is a factor on the hero's damage: a fireball of 0.5 at damage
    // 40 takes 20, which Hits shows as E20.
    const auto ability = [this]<class Ability>(Ability made, AbilityType type, float duration, float damage) {
        made.Type = type;
        made.UseType = AbilityUseType::Active;
        made.Duration = duration;
        made.Damage = damage;
        Config.AbilitiesModel.Abilities.push_back(std::make_shared<Ability>(made));
    };
    ability(FireballAbility(), AbilityType::Fireball, 0.8f, 0.5f);
    ability(MiniRocketsAbility(), AbilityType::MiniRockets, 1.4f, 0.25f);
    ability(LightningAbility(), AbilityType::Lightning, 0.8f, 0.75f);
    ability(AirAttackAbility(), AbilityType::BackAttack, 1.8f, 1.5f);
    ability(MineAbility(), AbilityType::Mine, 0.8f, 1.25f);
    const auto heal = std::make_shared<CritHealAbility>();
    heal->Type = AbilityType::CritHeal;
    heal->UseType = AbilityUseType::Stat;
    // Against 100 health this gives back 5, which Hits shows as H-5.
    heal->HealValue = 0.05f;
    Config.AbilitiesModel.Abilities.push_back(heal);
    Config.CoreProgressionModel.Levels = {{1, 20}, {2, 50}, {3, 1000}};
    // Comes after the defaults, so a test can change or replace them, and before BuildBattle, so
    // the battle is built from the final config.
    if (options.Configure) {
        options.Configure(Config);
    }
    Level.CoreModel.RoundsLimit = options.RoundsLimit;
    BuildBattle(options);
    Level.TimeConfig.SetTimeMultiplier(options.Speed);
}

// Called while Rig is being initialised, when the members declared after Rig do not exist yet, so
// the callbacks only capture this. A Rebind that the caller put into the screen options is
// replaced.
ScreenRigOptions Arena::WithBlankViews(ScreenRigOptions options) {
    options.Rebind = [this](engine::Container& services) {
        services.BindFactory<WindowFactory>([this](engine::Container& container) {
            return std::make_shared<BlankWindows>(container.Get<IResourceManager>(), *this);
        });
        services.Bind<BlankPanels>().As<PanelFactory>();
    };
    return options;
}

void Arena::BuildBattle(const ArenaOptions& options) {
    auto& resources = Rig.Get<IResourceManager>();
    auto& background = resources.GetPrefabByName<BackgroundParallax>("Background", ResourceGroup::location1)
                           .Instantiate(nullptr);
    auto& stage = engine::PrefabOf<BattleStage>(Rig.Template("BattleStage")).Instantiate(nullptr);
    Pools = stage.CreatePools();

    CharacterData hero;
    hero.AttackType = options.Weapon;
    hero.BaseStatsData = {{StatName::Damage, 40}, {StatName::Health, 100}};
    for (const auto& [stat, value] : options.Hero) {
        hero.BaseStatsData.Set(stat, value);
    }
    stage.SpawnHero(hero, Level, *this);

    EnemiesDictionary enemies;
    for (const EnemyType type : {EnemyType::Warrior, EnemyType::Archer}) {
        enemies.Add(type,
                    resources.GetPrefabByName<BaseEnemy>(engine::EnumName(type), ResourceGroup::location1));
    }
    enemies.Add(EnemyType::MoraineEnemy, engine::PrefabOf<BaseEnemy>(Rig.Template("MoraineEnemy")));
    const auto banner = resources.GetPrefabByName<CoreBaseEvent>("Event", ResourceGroup::location1);
    _systems = stage.CreateSystems({Level, *this, *Pools, User(), enemies, banner, background});
    for (const auto& system : _systems) {
        system->Start();
    }
    for (const CardModel& card : options.Cards) {
        Hero().CardsController().AddCard(card);
    }
    // The hero lasts as long as the arena and is subscribed once here. Enemies change from fight
    // to fight, so Begin subscribes each new one.
    RecordHits(Hero(), 'H');
    stage.GetNode().AddComponent<Ticker>().Tick = [this] { Tick(); };
}

MoraineUserData& Arena::User() {
    return *Rig.Get<MoraineUserController>().GetState();
}

void Arena::Tick() {
    if (!_isPaused && !Level.LevelState.Lose && !Level.LevelState.Win) {
        for (const auto& system : _systems) {
            system->OnUpdate();
        }
    }
}

// Writes old minus new health, so a loss is positive and a heal negative: 90 to 95 becomes H-5. A
// change that leaves health as it was still adds an entry, such as H0.
void Arena::RecordHits(BaseCharacter& character, char letter) {
    character.CharacterData().CurrentHealthChanged.Subscribe(_scope, [this, letter](float old, float now) {
        Hits += fmt::format("{}{}{}", Hits.empty() ? "" : " ", letter, old - now);
    });
}

void Arena::Begin(const Foe& foe) {
    const auto model = ModelOfRank(foe.Rank);
    model->Type = foe.Type;
    model->Damage = foe.Damage;
    model->Health = foe.Health;
    model->Protection = foe.Protection;
    model->Evasion = foe.Evasion;
    model->CritChance = foe.CritChance;
    model->Exp = foe.Exp;
    model->Gold = foe.Gold;
    model->ShowCardsAmount = foe.Cards;
    // Cleared before the state change, so that nothing from an earlier fight is left and nothing
    // from this one is lost.
    Hits.clear();
    Machine().ChangeState(BattleState::SpawnEnemies, BattleEnemyData::From(model));
    // Enemy() reads the first entry of the enemy list, so the state change above must have put the
    // enemy there by the time it returns.
    RecordHits(Enemy(), 'E');
}

// Checks the condition before each frame, so one that already holds costs no frame. The exception
// names the battle state and the hits so far, to show where a fight got stuck.
void Arena::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame == LongestRunInFrames) {
            throw std::runtime_error(fmt::format("Stuck in {} after: {}", Machine().BattleState(), Hits));
        }
        Rig.Frames();
    }
}

BattleState Arena::RunToEnd() {
    RunUntil([this] {
        const BattleState state = Machine().BattleState();
        return state == BattleState::Waiting || state == BattleState::Win || state == BattleState::BattleOver;
    });
    return Machine().BattleState();
}

// Leaves the time multiplier alone, so a test that wants movement to stop as well must also set
// that to 0.
void Arena::SetPause(bool paused) {
    _isPaused = paused;
    for (const auto& system : _systems) {
        paused ? system->Pause() : system->UnPause();
    }
}

// The destructor calls this again after an explicit Quit, so Dispose has to bear a second call.
// The pause flag keeps Tick from updating disposed systems; a later SetPause(false) would lift it.
void Arena::Quit() {
    _isPaused = true;
    for (const auto& system : _systems) {
        system->Dispose();
    }
}

}  // namespace moraine::test
