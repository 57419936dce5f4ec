/*
 * Plays whole fights in the Arena and checks their course and outcome. A table of bouts is run at
 * three speeds and must give the same hits and result at each. The other tests follow single
 * fights closely: the order of states and log lines, the length of steps and turns, stops in
 * mid-fight, what a win or defeat pays and opens, and the silence after a quit. Each builds a
 * fresh Arena, so no state passes from one fight to the next.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/time.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/abilities/cards_ability_util.hpp"
#include "tests/battle/arena.hpp"
#include "tests/support/log_capture.hpp"

namespace moraine::test {
namespace {

using enum CardCondition;
using enum StatName;
using testing::ElementsAre;
using testing::IsEmpty;

// A beaten enemy leaves the battle waiting for the next one; only a boss ends it with
// BattleState::Win.
constexpr BattleState Won = BattleState::Waiting;
constexpr BattleState Lost = BattleState::BattleOver;

// Hits is compared as text, so order and amounts must match exactly. The last blow counts in full
// even beyond the health left: 100 health falls to three entries of E40. Protection is subtracted
// first and a crit multiplies the rest: (40 - 9) * 1.5 = 46.5, shown as E46. A hit takes at least
// 1, as with damage 10 against protection 12.
struct Bout {
    std::string Name;
    ArenaOptions Options;
    Foe Enemy;
    std::string Hits;
    BattleState Outcome;
};

// GoogleTest finds this by its name, and PrintToStringParamName builds the test names from it.
// Bout names must therefore be unique and made of letters, digits or underscores only.
void PrintTo(const Bout& bout, std::ostream* out) {
    *out << bout.Name;
}

// Unless a row says otherwise the hero has damage 40 and health 100, the enemy damage 10 and health 100.
const Bout Bouts[] = {
    {"Plain", {}, {}, "E40 H10 E40 H10 E40", Won},
    {"Archer", {}, {.Type = EnemyType::Archer}, "E40 H10 E40 H10 E40", Won},
    {"RangedHero", {.Weapon = AttackType::Range}, {}, "E40 H10 E40 H10 E40", Won},
    {"HeroFalls", {}, {.Damage = 60, .Health = 500}, "E40 H60 E40 H60", Lost},
    {"Boss",
     {},
     {.Health = 80, .Type = EnemyType::MoraineEnemy, .Rank = CellPropertyType::Boss},
     "E40 H10 E40",
     BattleState::Win},
    {"EveryHitDoesOne", {.Hero = {{Protection, 12}}, .RoundsLimit = 2}, {.Protection = 99}, "E1 H1 E1", Lost},
    {"RoundLimit", {.RoundsLimit = 3}, {.Health = 500}, "E40 H10 E40 H10 E40", Lost},
    {"RoundLimitOfOne", {.RoundsLimit = 1}, {}, "", Lost},
    {"CritAfterProtection",
     {.Hero = {{CritChance, 1}, {CritDamage, 0.5f}}},
     {.Health = 90, .Protection = 9, .CritChance = 1},
     "E46 H10 E46",
     Won},
    {"HeroDodges", {.Hero = {{Evasion, 1}}}, {}, "E40 E40 E40", Won},
    {"EnemyDodges", {.RoundsLimit = 3}, {.Evasion = 1}, "H10 H10", Lost},
    {"CounterCancelsTheHitAndIsNoRound",
     {.Hero = {{CounterAttack, 1}}, .RoundsLimit = 3},
     {.Health = 500},
     "E40 E40 E40 E40 E40",
     Lost},
    {"OneComboATurn", {.Hero = {{ComboAttack, 1}}}, {}, "E40 E40 H10 E40", Won},
    {"RangedCombo", {.Hero = {{ComboAttack, 1}}, .Weapon = AttackType::Range}, {}, "E40 E40 H10 E40", Won},
    {"FuryWithNobodyLeft", {.Cards = {{.Name = CardName::Fury}}}, {.Health = 40}, "E40", Won},
    {"ConditionalCardsCompoundButDoNotAddUp",
     {.Cards = {StatCard(Damage, 0.1f, EveryTurn), StatCard(Damage, 0.5f, EveryTurn)}},
     {},
     "E60 H10 E90",
     Won},
    {"FirstTurnSkillFiresThreeTimes",
     {.Cards = {SkillCard(CardName::Fireball, FirstTurn)}},
     {},
     "E20 E20 E20 E40",
     Won},
    {"RocketsIgnoreProtection",
     {.Cards = {SkillCard(CardName::MiniRockets, EveryTurn)}},
     {.Health = 35, .Protection = 35},
     "E10 E10 E10 E5",
     Won},
    {"SkillsInTheOrderHeld",
     {.Cards = {SkillCard(CardName::Mine, EveryTurn), SkillCard(CardName::Lightning, EveryTurn),
                SkillCard(CardName::BackAttack, EveryTurn)}},
     {.Health = 180},
     "E50 E30 E60 E40",
     Won},
    {"SkillKillsOutOfTurn",
     {.Cards = {SkillCard(CardName::Mine, EveryAttack)}},
     {.Health = 90},
     "E40 E50",
     Won},
    {"VolleyOutlivesItsTarget",
     {.Cards = {SkillCard(CardName::MiniRockets, FirstTurn)}},
     {.Health = 10},
     "E10",
     Won},
    {"CritHeal",
     {.Hero = {{CritChance, 1}}, .Cards = {SkillCard(CardName::CritHeal, EveryCrit)}},
     {},
     "E40 H0 H10 E40 H-5 H10 E40",
     Won},
};

class FightTest : public testing::TestWithParam<Bout> {};

TEST_P(FightTest, GoesTheSameWayAtEverySpeed) {
    for (const float speed : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(speed);
        ArenaOptions options = GetParam().Options;
        // Replaces whatever speed the row carries.
        options.Speed = speed;
        Arena arena(options);
        // Place and sorting order are taken before the fight, because a melee hero runs to the
        // enemy and must be back in both by the end, in lost bouts too.
        const engine::Vec2 home = arena.Hero().GetNode().WorldPosition();
        const auto order = arena.Hero().MeshRenderer().SortingOrder;

        EXPECT_EQ(arena.Fight(GetParam().Enemy), GetParam().Outcome);
        EXPECT_EQ(arena.Hits, GetParam().Hits);
        EXPECT_NEAR(arena.Hero().GetNode().WorldPosition().x, home.x, 0.01);
        EXPECT_EQ(arena.Hero().MeshRenderer().SortingOrder, order);
        EXPECT_THAT(arena.Rig.Errors, IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Battle, FightTest, testing::ValuesIn(Bouts), testing::PrintToStringParamName());

TEST(BattleFlow, PassesThroughItsStatesAndLogsThem) {
    Arena arena;
    // Created after the arena, so lines logged while it was being built do not count.
    const LogCapture log;
    const engine::Scope scope;
    std::vector<std::string> states;
    arena.Machine().StateChanged.Subscribe(
        scope, [&](BattleState state) { states.push_back(engine::EnumName(state)); });

    arena.Fight({.Health = 40});
    // Begin asks for SpawnEnemies, yet a delay and the hero's run come before it. With 40 health
    // the enemy dies in the first PlayerTurn, so no enemy turn appears.
    EXPECT_THAT(states, ElementsAre("Delay", "PlayerRun", "SpawnEnemies", "Battle", "Delay", "CheckSkills",
                                    "SelectTurnCharacter", "Delay", "PlayerTurn", "Delay", "Waiting"));
    for (const char* line : {"Change Battle state: PlayerTurn", "Change Character state: WaitNextWave",
                             "Change attack state: MoveBackward", "Shooted: 1 Need: 1", "Complete Attack",
                             "Background state changed: Infinity"}) {
        // One blow decides the fight, so each of these lines is due exactly once; a second would
        // mean that a step ran twice.
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

// A run takes as long as the content rules reckon at the slowest speed: 0.1 / speed² s.
TEST(BattleFlow, KeepsItsTimings) {
    for (const float speed : {0.5f, 1.0f, 2.0f}) {
        Arena arena({.Speed = speed});
        // Measures engine time rather than real time. Each call starts where the last one stopped,
        // so the expectations below form a chain and cannot be reordered.
        const auto timeUntil = [&](const std::function<bool()>& condition) {
            const double start = engine::Time::Now();
            arena.RunUntil(condition);
            return engine::Time::Now() - start;
        };
        // The inner lambda copies state, which is gone once heroIs returns, and refers to the
        // arena, which outlives it.
        const auto heroIs = [&](AttackState state) {
            return [&arena, state] { return arena.Hero().AttackState() == state; };
        };
        // Two frames at 60 a second and a little over, 0.035 s, since a condition is only seen at
        // the next frame.
        constexpr double tolerance = 2.1 / 60;

        arena.Begin({.Health = 40, .Rank = CellPropertyType::MiniBoss, .Gold = 5});
        // A Ref can be tested after the enemy is destroyed, which the wait for its disappearance
        // below relies on.
        const engine::Ref<BaseEnemy> enemy = arena.Enemy();
        arena.RunUntil(heroIs(AttackState::MoveForward));
        // Below x1 the enemy's slide, 0.1 / speed² s too, outlasts the steps before the hero's first run.
        if (speed >= 1) {
            EXPECT_EQ(enemy->GetNode().WorldPosition(), engine::Vec2(260, 442));
        }
        EXPECT_EQ(enemy->GetNode().Scale.x, 1.25f);
        EXPECT_NEAR(timeUntil(heroIs(AttackState::Wait)), TimeConfig::RunSeconds(speed), tolerance);
        EXPECT_NEAR(timeUntil([&] { return !arena.Hits.empty(); }), 0.3 / speed, tolerance);
        // The same at each speed, unlike the steps before it.
        EXPECT_NEAR(timeUntil(heroIs(AttackState::MoveBackward)), 0.5, tolerance);
        // The enemy goes 1.5 / speed after the hit. The wait above has already used 0.5 of that,
        // so at speed 2 only 0.25 s remain.
        EXPECT_NEAR(timeUntil([&] { return !enemy; }), 1.5 / speed - 0.5, tolerance);
        arena.Rig.Frames(2);
        EXPECT_EQ(arena.Level.LevelState.EarnMetaValue(), 5);
    }
}

// A turn, from one number of the turn counter to the next, lasts no longer than the content rules reckon, so
// the slowest speed that they take keeps it within their bound; and when both strike, as long, within frames.
TEST(BattleFlow, ATurnLastsAsTheRulesReckon) {
    // Rows that are not Longest are held to the upper bound alone, since their turns may end well
    // before it.
    const struct {
        float Speed;
        AttackType Weapon;
        EnemyType Type;
        std::vector<CardModel> Cards;
        bool Longest;  // both strike, and a cast of the longest fills the turn
    } cases[] = {
        {1, AttackType::Melee, EnemyType::Warrior, {}, true},
        {1, AttackType::Range, EnemyType::Archer, {}, false},
        {1, AttackType::Melee, EnemyType::Warrior, {SkillCard(CardName::BackAttack, EveryTurn)}, true},
        {0.5f, AttackType::Melee, EnemyType::Warrior, {}, true},
        {0.5f, AttackType::Range, EnemyType::Archer, {SkillCard(CardName::Fireball, EveryTurn)}, false},
        {0.18f, AttackType::Melee, EnemyType::Warrior, {}, true},
        {0.18f, AttackType::Melee, EnemyType::Warrior, {SkillCard(CardName::BackAttack, EveryTurn)}, true},
    };
    for (const auto& [speed, weapon, type, cards, longest] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "x" << speed << " " << engine::EnumName(type) << " " << cards.size() << " card(s)");
        Arena arena({.Weapon = weapon, .Cards = cards, .Speed = speed});
        // Stays 0 without a card. Otherwise it is the duration of the ability behind the first
        // card, such as 1.8 for BackAttack, so a row with more cards would need more than this.
        double cast = 0;
        for (const auto& ability : arena.Config.AbilitiesModel.Abilities) {
            if (!cards.empty() && ability->Type == CardsAbilityUtil::CardAbilityConverter(cards[0].Name)) {
                cast = ability->Duration;
            }
        }
        const double reckoned = TimeConfig::TurnSeconds(speed, cast);
        // Damage 1 and a million health keep both sides standing through the turns measured.
        arena.Begin({.Damage = 1, .Health = 1e6f, .Type = type});
        arena.RunUntil([&] { return arena.Machine().BattleState() == BattleState::Battle; });
        const engine::Reactive<int>& turn = arena.Level.BattleContext.RoundsComplete;
        // The first turn has the entrance and a step more than the rest.
        double shorter = TimeConfig::WaitsOfTurn * TimeConfig::FrameTime;
        // Waits for the counter to reach 2, 3 and 4, which times turns 1 to 3. The clock starts as
        // the Battle state is seen and then at each change of the counter.
        for (int next = 2; next <= 4; ++next) {
            const double start = engine::Time::Now();
            arena.RunUntil([&] { return turn.Value() == next; });
            const double lasted = engine::Time::Now() - start;
            EXPECT_LE(lasted, reckoned) << "turn " << next - 1;
            if (longest) {
                EXPECT_GE(lasted, reckoned - shorter) << "turn " << next - 1;
            }
            // Widens the allowance after the first turn, because later turns lack the entrance and
            // one step delay that the reckoned time includes.
            shorter = TimeConfig::EntranceTime + TimeConfig::PauseSeconds(TimeConfig::StepDelay, speed) +
                      TimeConfig::WaitsOfTurn * TimeConfig::FrameTime;
        }
    }
}

// The pause button stops the ticks and the speed; the settings panel stops only the speed.
TEST(BattleFlow, SurvivesAStopAtEveryMoment) {
    for (const bool stopsTicks : {true, false}) {
        Arena arena({.Hero = {{ComboAttack, 1}}, .Cards = {SkillCard(CardName::Fireball, EveryTurn)}});
        arena.Begin({.Health = 150, .Type = EnemyType::Archer, .Gold = 7});
        // The condition itself does the stopping: before each played frame it freezes the battle,
        // runs three frames, checks that the hero has not moved, and resumes. Those three do not
        // count towards the limit of RunUntil.
        arena.RunUntil([&] {
            arena.SetPause(stopsTicks);
            arena.Level.TimeConfig.SetTimeMultiplier(0);
            // Read after the stop, so only movement during the frozen frames would show.
            const engine::Vec2 position = arena.Hero().GetNode().WorldPosition();
            arena.Rig.Frames(3);
            EXPECT_EQ(arena.Hero().GetNode().WorldPosition(), position);
            // When only the speed was stopped, this unpauses systems that were never paused, which
            // they have to bear.
            arena.SetPause(false);
            arena.Level.TimeConfig.SetTimeMultiplier(1);
            return arena.Machine().BattleState() == Won;
        });
        // Fireball 20, blow 40 and combo 40 leave 50 of 150 health; the next fireball and blow
        // finish it. A stop that dropped or repeated a hit would change this line.
        EXPECT_EQ(arena.Hits, "E20 E40 E40 H10 E20 E40");
        EXPECT_EQ(arena.Level.LevelState.EarnMetaValue(), 7);
        EXPECT_THAT(arena.Rig.Errors, IsEmpty());
    }
}

TEST(BattleEnd, TheBossIsPaidOnceBeforeTheWindowOpensAndOffersNoCards) {
    for (const float speed : {1.0f, 4.0f}) {  // it is still falling at the win, or has gone by then
        Arena arena({.Speed = speed});
        arena.Fight({.Health = 40, .Rank = CellPropertyType::Boss, .Exp = 25, .Gold = 300});
        // Hiding the window and waiting on shows whether anything opens it again or adds another,
        // as the count below must stay at one.
        arena.Rig.Views().Hide(Window::CoreCompletedWindow);
        arena.Rig.Seconds(3);

        // ASSERT rather than EXPECT, because the lines below index the first entry.
        ASSERT_EQ(arena.Windows.size(), 1u);
        EXPECT_EQ(arena.Windows[0].Type, Window::CoreCompletedWindow);
        // The extra parentheses keep the macro from splitting the template arguments at their
        // comma. The cast throws if the window was given another type.
        EXPECT_EQ((std::any_cast<std::pair<bool, bool>>(arena.Windows[0].Argument)), std::pair(true, true));
        EXPECT_EQ(arena.Windows[0].GoldAtOpening, 300);
        EXPECT_EQ(arena.Level.LevelState.EarnMetaValue(), 300);
        EXPECT_THAT(arena.Level.CombatData.DieData, IsEmpty());
        EXPECT_EQ(arena.User().MaxCompletedLevel, 1);
    }
}

TEST(BattleEnd, ADefeatOpensTheWindowASecondLater) {
    Arena arena;
    // The hero's first blow leaves the enemy at 60, and its answer of 100 takes all the hero's
    // health. The enemy is never beaten, so its 9 gold must not be paid.
    arena.Fight({.Damage = 100, .Gold = 9});
    arena.Rig.Seconds(0.9);
    EXPECT_THAT(arena.Windows, IsEmpty());
    // Makes 1.2 s in all, so the window has to open between 0.9 and 1.2 s after the defeat.
    arena.Rig.Seconds(0.3);
    ASSERT_EQ(arena.Windows.size(), 1u);
    EXPECT_FALSE((std::any_cast<std::pair<bool, bool>>(arena.Windows[0].Argument).first));
    EXPECT_EQ(arena.Windows[0].GoldAtOpening, 0);
    EXPECT_EQ(arena.Hero().SkeletonAnimation().Current()->Name, "death");
    EXPECT_EQ(arena.User().MaxCompletedLevel, 0);
}

TEST(BattleEnd, AMiniBossOffersCardsUnlessThereAreNone) {
    const struct {
        int Asked;
        std::size_t Dealt;
        std::size_t Windows;
    } cases[] = {{3, 3, 1}, {0, 3, 0}, {3, 0, 0}};
    // Cards are offered only if the enemy grants some and the deal is not empty. In the other two
    // cases no window opens, and the fight still ends as won.
    for (const auto& offer : cases) {
        Arena arena;
        // Set before the fight, which asks for the cards at its end.
        arena.Deal = [&] { return std::vector<CardModel>(offer.Dealt); };
        EXPECT_EQ(arena.Fight({.Health = 40, .Rank = CellPropertyType::MiniBoss, .Cards = offer.Asked}), Won);
        EXPECT_EQ(arena.Windows.size(), offer.Windows);
    }
}

TEST(BattleEnd, NothingGoesOnAfterAQuit) {
    {
        Arena arena;
        arena.Begin({});
        // Stops in the middle of a fight; a second later the state must be the same and the skills
        // panel must not have opened.
        arena.RunUntil([&] { return arena.Machine().BattleState() == BattleState::Battle; });
        arena.Quit();
        arena.Rig.Seconds(1);
        EXPECT_EQ(arena.Machine().BattleState(), BattleState::Battle);
        EXPECT_FALSE(arena.Rig.Views().IsShowing(UiPanel::CoreSkillsPanel));
    }
    for (const CardName card : {CardName::Attack, CardName::Fury}) {  // Fury delays the completion
        Arena arena({.Cards = {{.Name = card}}});
        arena.Begin({.Health = 40});
        // The first hit takes all 40 health, so the quit falls between the deadly blow and the end
        // of the attack, when the follow-up work is still pending.
        arena.RunUntil([&] { return !arena.Hits.empty(); });
        arena.Quit();
        // Starts after the quit, so that the changes of state before it are not counted.
        const LogCapture log;
        arena.Rig.Seconds(3);
        // 100 is beyond the 20 and 50 of the arena's first two levels, so a level system still
        // listening would raise CurrentLevel above 1.
        arena.Level.LevelState.SetEarnEXPValue(100);
        EXPECT_EQ(log.Count("Change "), 0);
        EXPECT_THAT(arena.Level.CombatData.DieData, IsEmpty());
        EXPECT_EQ(arena.Level.LevelState.CurrentLevel, 1);
        // A subscriber left behind would be called by a later attack although its system is
        // disposed.
        EXPECT_FALSE(arena.Hero().AttackCompleted.HasSubscribers());
    }
}

}  // namespace
}  // namespace moraine::test
