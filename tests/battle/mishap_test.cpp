/*
 * Breaks fights on purpose, with targets that vanish, listeners that throw, missing configuration
 * and emptied queues, and checks that each still reaches a proper end. A test begins a fight, runs
 * to a chosen moment, does the damage, then runs to the end and compares the final state, the
 * logged errors and the record of hits. In that record E and H mark a hit on the enemy or the
 * hero, followed by its damage, so "E40 H10" is a blow and the answer to it. Order matters
 * throughout, because the enemy exists only once a fight has begun.
 */
#include <gmock/gmock.h>

#include "game/battle/model/damage_data.hpp"
#include "tests/battle/arena.hpp"

// Whatever goes wrong in a fight, the fight goes on.
namespace moraine::test {
namespace {

using enum CardCondition;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A won fight leaves the machine in this state, while a lost one ends in BattleOver.
constexpr BattleState Won = BattleState::Waiting;

// Queues 900 damage for the level to apply on a later frame. Call it after Begin, since it aims at
// the current enemy.
void QueueFatalSpell(Arena& arena) {
    const auto hit = std::make_shared<DamageData>();
    hit->DamageTarget = arena.Enemy();
    hit->AttackStats = {{StatName::Damage, 900}};
    arena.Level.CombatData.DamageData.push_back(hit);
}

// Returns a reference into the config, so edits reach the ability itself. The type must be
// configured, as the search result is dereferenced directly.
BaseAbility& AbilityOf(MoraineSystemModel& config, AbilityType type) {
    return **std::ranges::find(config.AbilitiesModel.Abilities, type, &BaseAbility::Type);
}

TEST(BattleMishap, AnEnemyKilledAtAnyPointOfItsTurnNeverStrikes) {
    for (const EnemyType type : {EnemyType::Warrior, EnemyType::Archer}) {
        Arena arena({.Speed = 2});
        const int framesToTheHit = type == EnemyType::Archer ? 28 : 10;
        // Tries a kill on every frame from the start of the enemy's turn up to its hit, 11 fights
        // for the warrior and 29 for the archer. Any strike that slipped through would add an H
        // entry to the expected "E40 E900".
        for (int frames = 0; frames <= framesToTheHit; ++frames) {
            arena.Begin({.Type = type});
            arena.RunUntil([&] { return arena.Level.LevelState.TurnCharacter.Get() == &arena.Enemy(); });
            arena.Rig.Frames(frames);
            QueueFatalSpell(arena);
            EXPECT_EQ(arena.RunToEnd(), Won);
            EXPECT_EQ(arena.Hits, "E40 E900") << frames;
        }
        EXPECT_THAT(arena.Rig.Errors, IsEmpty());
    }
}

TEST(BattleMishap, AShotAtAVanishedTargetEndsTheTurn) {
    Arena arena({.Weapon = AttackType::Range});
    arena.Begin({});
    // Waits until the shot is in flight, so that its target disappears between launch and arrival.
    arena.RunUntil([&] { return !arena.Level.ProjectilesManager.CharacterProjectiles.empty(); });
    arena.Enemy().GetNode().Destroy();
    arena.Level.EnemiesManager.Enemies.clear();
    EXPECT_EQ(arena.RunToEnd(), Won);
    EXPECT_THAT(arena.Rig.Errors, IsEmpty());
}

TEST(BattleMishap, AKillAtSpeedZeroIsPaidAfterASecondAndAHalf) {
    Arena arena;
    arena.Begin({.Gold = 4});
    arena.Rig.Seconds(0.7);
    // At speed zero a delay measured in fight time would never run out. The gold must still
    // arrive, between 1.4 and 1.6 seconds after the spell is queued.
    arena.Level.TimeConfig.SetTimeMultiplier(0);
    QueueFatalSpell(arena);
    arena.Rig.Seconds(1.4);
    EXPECT_EQ(arena.Level.LevelState.EarnMetaValue(), 0);
    arena.Rig.Seconds(0.2);
    EXPECT_EQ(arena.Level.LevelState.EarnMetaValue(), 4);
}

TEST(BattleMishap, AnAbilityWithNoEnemyLeftLaunchesNothing) {
    Arena arena;
    // No fight has begun, so there is no enemy. Abilities that are not active ones are skipped by
    // the cast, and the rest must leave the queue without launching.
    for (const auto& ability : arena.Config.AbilitiesModel.Abilities) {
        if (const auto active = std::dynamic_pointer_cast<ActiveAbility>(ability)) {
            arena.Level.BattleContext.ActiveAbilities.push_back(active);
        }
    }
    for (int frame = 0; frame < 60; ++frame) {
        arena.Rig.Frames();
        ASSERT_THAT(arena.Level.ProjectilesManager.CharacterProjectiles, IsEmpty());
    }
    EXPECT_THAT(arena.Level.BattleContext.ActiveAbilities, IsEmpty());
    EXPECT_THAT(arena.Rig.Errors, IsEmpty());
}

TEST(BattleMishap, NoAbilityTimerLeaksIntoTheNextFight) {
    Arena arena({.Cards = {SkillCard(CardName::Mine, EveryTurn)}});
    // Both fights share one arena, so a timer left over from the first would disturb the single
    // hit of 50 expected in the second.
    for (int fight = 0; fight < 2; ++fight) {
        EXPECT_EQ(arena.Fight({.Health = 50}), Won);
        EXPECT_EQ(arena.Hits, "E50");
    }
}

TEST(BattleMishap, AVolleyThatOutlastsItsDurationEnds) {
    const auto tooManyRockets = [](MoraineSystemModel& config) {
        dynamic_cast<MiniRocketsAbility&>(AbilityOf(config, AbilityType::MiniRockets)).RocketsCount = 1000;
    };
    Arena arena({.Cards = {SkillCard(CardName::MiniRockets, EveryTurn)},
                 .RoundsLimit = 5,
                 .Configure = tooManyRockets});
    // So much health keeps the enemy alive through the volley, so only the volley's duration can
    // end it.
    arena.Begin({.Health = 100000});
    arena.RunUntil([&] { return arena.Hits.ends_with("H10"); });
    EXPECT_THAT(arena.Level.ProjectilesManager.CharacterProjectiles, IsEmpty());
    // A hit of 10 after the enemy's blow is a rocket, not the hero's 40, so the next turn fires a
    // volley again.
    arena.RunUntil([&] { return arena.Hits.ends_with("H10 E10"); });
}

TEST(BattleMishap, AFailingEntryIsLoggedOnceAndDropped) {
    Arena arena;
    const engine::Scope scope;
    // Takes any arguments, so one listener fits events with different signatures.
    const auto fail = [](auto&&...) { throw std::runtime_error("listener failed"); };
    arena.Hero().CharacterData().TakeCard.Subscribe(scope, fail);
    arena.Level.LevelState.MetaValueChanged.Subscribe(scope, fail);
    arena.Deal = []() -> std::vector<CardModel> { throw std::runtime_error("no cards"); };

    arena.Level.CardsManager.AddCard(StatCard(StatName::Damage, 0.25f));
    arena.Level.VFXManager.VFX.push_back({.Type = static_cast<VFXType>(99)});
    arena.Level.VFXManager.VFX.push_back({.Type = VFXType::None});
    arena.Level.ShowStatus(static_cast<ViewStatusType>(99));
    arena.Begin({.Exp = 25, .Gold = 6});
    // Subscribed only now because Begin creates the enemy. It throws on both hits, giving two of
    // the seven errors.
    arena.Enemy().CharacterData().CurrentHealthChanged.Subscribe(scope, fail);

    EXPECT_EQ(arena.RunToEnd(), Won);
    arena.Rig.Seconds(1);
    // The card's listener threw, yet the card still counts: 40 raised by a quarter is 50.
    EXPECT_EQ(arena.Hits, "E50 H10 E50");
    EXPECT_THAT(arena.Hero().CharacterData().HoldCards, SizeIs(1));
    EXPECT_EQ(arena.Level.LevelState.EarnMetaValue(), 6);
    EXPECT_EQ(arena.Level.LevelState.EarnEXPValue(), 5);
    EXPECT_THAT(arena.Rig.Errors, SizeIs(7));  // card, effect, text, two hits, offer, gold
}

TEST(BattleMishap, AnEmptyTurnQueueLosesTheFight) {
    Arena arena;
    arena.Begin({});
    arena.RunUntil([&] { return !arena.Hits.empty(); });
    // With nobody left to take a turn, the fight counts as lost and does not hang.
    arena.Level.BattleContext.BattleQueue.Clear();
    EXPECT_EQ(arena.RunToEnd(), BattleState::BattleOver);
}

TEST(BattleMishap, AnUnconfiguredAbilityIsLoggedAndDropped) {
    Arena arena({.Cards = {SkillCard(CardName::Mine, EveryTurn)},
                 .Configure = [](MoraineSystemModel& config) { config.AbilitiesModel = {}; }});
    EXPECT_EQ(arena.Fight({.Health = 40}), Won);
    EXPECT_THAT(arena.Rig.Errors, Contains(HasSubstr("Mine")).Times(1));
}

TEST(BattleMishap, TheSkillsLimitCapsChanceSkills) {
    CardModel card = SkillCard(CardName::Fireball, FirstTurn);
    card.IsChanceCard = true;
    const struct {
        int Limit;
        float ChanceOfNone;
        std::string Hits;
    } cases[] = {{0, 0, "E40 H10 E40"}, {2, 0, "E20 E20 E40"}, {2, 1, "E40 H10 E40"}};
    for (const auto& rule : cases) {
        Arena arena({.Cards = {card}});
        arena.Config.CardsModel = {
            .NoneSkillsChance = rule.ChanceOfNone, .NoneSkillsKoef = 1, .SkillsLimit = rule.Limit};
        arena.Fight({.Health = 80});
        EXPECT_EQ(arena.Hits, rule.Hits);
    }
}

TEST(BattleMishap, AnEnemyWithoutATemplateFailsTheMoveAndLeavesTheBattleAtRest) {
    Arena arena;
    // Opened beforehand so that the failed Begin has a window to close.
    arena.Rig.Views().Show(Window::BattleWindow, BattleEnemyModelPtr(std::make_shared<BattleEnemyModel>()));
    EXPECT_THROW(arena.Begin({.Type = EnemyType::BigArcher}), std::out_of_range);
    EXPECT_EQ(arena.Machine().BattleState(), BattleState::Waiting);
    arena.Rig.Seconds(2);
    EXPECT_FALSE(arena.Rig.Views().IsShowingAnyWindow());
    EXPECT_EQ(arena.Fight({}), Won);
}

}  // namespace
}  // namespace moraine::test
