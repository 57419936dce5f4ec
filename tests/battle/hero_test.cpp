/*
 * Checks how stat cards, healing and experience change the hero, with the expected numbers worked
 * out by hand. Apart from the first test, which calls the stats controller directly, each test
 * puts work into the level or plays a whole fight, lets frames run so the systems consume it, and
 * then reads the hero back. Every test builds its own arena, so nothing carries over between them.
 */
#include <gmock/gmock.h>

#include "game/battle/characters/character_stats_controller.hpp"
#include "game/battle/systems/hero/exp_system.hpp"
#include "tests/battle/arena.hpp"

namespace moraine::test {
namespace {

using enum StatName;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST(HeroStats, FollowTheCardArithmetic) {
    const struct {
        StatName Stat;
        std::pair<StatName, float> Entry;
        float Base;
        float Result;
        // The change queued as floating text, before the result is clamped: Health 10 with -2
        // announces -20 but ends at 1. Empty means nothing was queued, which differs from a queued
        // 0.
        std::optional<float> Announced;
    } cases[] = {
        {CritChance, {CritChance, 0.05f}, 0.1f, 0.15f, std::nullopt},
        {Damage, {Damage, 0.1f}, 100, 110, 10},
        {Damage, {Damage, 0.001f}, 100, 101, 1},
        {Damage, {Health, 0.5f}, 100, 100, 0},
        {Protection, {Protection, -2}, 1, 0, -2},
        {Health, {Health, -2}, 10, 1, -20},
        {Protection, {Protection, 0.1f}, 0, 1, 1},
        {Protection, {Protection, -0.1f}, 0, 0, 0},
    };
    Arena arena;
    auto& texts = arena.Level.StatusesManager.StatusTasks;
    for (const auto& row : cases) {
        // The queue outlives a row, so without this a silent row would read the text of the one
        // before.
        texts.clear();
        EXPECT_FLOAT_EQ(arena.Hero().StatsController().CalcStat(row.Stat, row.Entry, row.Base), row.Result);
        EXPECT_EQ(texts.empty() ? std::nullopt : std::optional(texts.back().Value), row.Announced);
    }
}

TEST(HeroStats, ALostCardTakesItsShareOfTheRaisedValueAndHealthFollowsItsMaximum) {
    Arena arena;
    CharacterData& hero = arena.Hero().CharacterData();
    const CardModel card = StatCard(Health, 0.1f);
    hero.SetCurrentHealth(40);

    arena.Level.CardsManager.AddCard(card);
    arena.Rig.Frames();
    EXPECT_EQ(hero.CurrentMaxHealth(), 110);
    EXPECT_EQ(hero.CurrentHealth(), 50);

    // The loss is a tenth of the raised 110, so 11 goes and 99 is left, not the original 100. The
    // card is listed twice but held once, and only one loss is taken.
    arena.Level.CardsManager.CardsNeedRemove = {card, card};
    arena.Rig.Frames();
    EXPECT_EQ(hero.CurrentMaxHealth(), 99);
    EXPECT_EQ(hero.CurrentHealth(), 39);
    EXPECT_THAT(hero.HoldCards, IsEmpty());
}

TEST(HeroStats, WhatAFightAddsEndsWithIt) {
    // The card lifts the attack from 40 to 60, enough to kill in one hit.
    Arena arena({.Cards = {StatCard(Damage, 0.5f, CardCondition::FirstTurn)}});
    arena.Fight({.Health = 60});
    EXPECT_EQ(arena.Hits, "E60");
    EXPECT_EQ(arena.Hero().CharacterData().CurrentAttack(), 40);
}

TEST(HeroHealth, IsHealedUpToItsMaximumAndNeverHurtToDeath) {
    Arena arena;
    CharacterData& hero = arena.Hero().CharacterData();
    for (const auto [start, heal, end] :
         {std::array{95.0f, 0.3f, 100.0f}, {20, -0.5f, 1}, {20, 0.001f, 21}}) {
        hero.SetCurrentHealth(start);
        arena.Level.CombatData.HealData.push_back({heal, VFXType::Heal});
        arena.Rig.Frames();
        EXPECT_EQ(hero.CurrentHealth(), end);
    }
    // The last row left 21, and a quarter of 100 makes it 46.
    arena.Level.CardsManager.AddCard({.Name = CardName::Heal, .UseType = CardUseType::Use, .Value = 0.25f});
    arena.Rig.Frames(5);
    EXPECT_EQ(hero.CurrentHealth(), 46);
    EXPECT_THAT(hero.ToUseCards, IsEmpty());
}

TEST(HeroExperience, EachLevelCrossedOffersCards) {
    Arena arena;
    const engine::Scope scope;
    std::vector<std::pair<int, std::int64_t>> changes;
    arena.RequireSystem<ExpSystem>().XpChanged.Subscribe(
        scope, [&](int level, std::int64_t exp) { changes.emplace_back(level, exp); });

    arena.Fight({.Health = 40, .Exp = 75});
    arena.Rig.Seconds(2);
    // Two levels are crossed but reported once, with the final level and the 5 left over. The
    // second offer opens only after the first window is hidden.
    EXPECT_THAT(changes, ElementsAre(Pair(3, 5)));
    EXPECT_EQ(arena.Windows.size(), 1u);
    arena.Rig.Views().Hide(Window::LevelUpWindow);
    arena.Rig.Seconds(2);
    ASSERT_EQ(arena.Windows.size(), 2u);
    EXPECT_EQ(std::any_cast<std::vector<CardModel>>(arena.Windows[1].Argument).size(), 3u);
}

}  // namespace
}  // namespace moraine::test
