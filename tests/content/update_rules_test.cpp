/*
 * Alters the shipped tables and the second location's files one case at a time, and checks how two
 * sets of checks judge the result: the rules of play and the balance. The fixture supplies the
 * shipped content, fresh copies of the files and helpers that gather both lists of problems. The
 * first test wants changes that the rules accept and the balance rejects, the second wants changes
 * that the rules refuse, and the third measures the time of a wheel's spin, which the wheel cases
 * rest on. Cases are pairs of a name and a function, run in a loop that prints the name when a
 * check fails.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gmock/gmock.h>

#include "engine/data/binding.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/board/level/level_rules.hpp"
#include "tests/content/balance_rules.hpp"
#include "tests/content/shipped_content.hpp"
#include "tests/support/every_table.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using enum CellPropertyType;

// As a float this becomes 2147483648, the nearest value a float can hold and one more than an int
// can. Code that turns such a count back into an int would overflow.
constexpr int Huge = std::numeric_limits<int>::max();

// What the rules of play and our balance say of one table or file.
struct Judgement {
    // Empty when the game can play the table. An update is taken or refused by this list, whatever
    // the other one says.
    ContentProblems Rules;
    // Not empty when the table leaves the shipped balance. It may be filled while Rules is empty,
    // which is the state the first test looks for.
    ContentProblems Balance;
};

// Shipped tables and the second location's files, each case retuning a copy of its own.
class UpdateRules : public testing::Test {
protected:
    // A copy of `table` as `retune` leaves it.
    template <class T, class Retune>
    static T Retuned(T table, const Retune& retune) {
        // The parameter is a copy, so the shipped model keeps its values for the other cases. A
        // copied table can still hold the same pointers, as the table of abilities does; there,
        // put a new object in the slot and do not write through the old pointer.
        retune(table);
        return table;
    }

    template <class Root>
    Root File(const std::string& name) {
        // Each call parses the file anew, so a case may change what it gets freely, even through
        // pointers such as those to events, mini-bosses and mini-games.
        return engine::ParseJson<Root>(rig.ReadFile(name).Dump(), name);
    }

    template <class T, class... Given>
    static Judgement Judge(const T& table, const Given&... given) {
        // The extra tables go to the rules alone. The core table needs the abilities there,
        // because the length of a turn depends on both the game speed and the length of the casts.
        return {ProblemsOfAny(table, given...), BalanceProblemsOf(table)};
    }

    template <class Root>
    Judgement JudgeFile(const Root& file) {
        // The rules judge a file against the unchanged level and the catalogue, while the balance
        // looks at the file by itself.
        return {FieldFileProblemsOf(file, Level, engine::Catalogue::Current()), BalanceProblemsOf(file)};
    }

    Judgement JudgeField(const FieldModel& field, const LevelConfig& level) {
        // Level and field are judged together because a change in the number of laps touches both.
        // The problems of the field are added behind those of the level, so a fault in either one
        // fills the list.
        ContentProblems rules = ProblemsOf(level);
        std::ranges::move(ProblemsOf(field, level, engine::Catalogue::Current()), std::back_inserter(rules));
        ContentProblems balance = BalanceProblemsOf(level);
        std::ranges::move(BalanceProblemsOf(field, level, Points), std::back_inserter(balance));
        return {rules, balance};
    }

    // The level with `laps` laps, and a field of as many rows whose flows last as long.
    Judgement JudgeLaps(int laps) {
        LevelConfig level = Level;
        level.Rounds = laps;
        FieldModel field = Field();
        for (SeedModel& seed : field.Seeds) {
            // Copies rows from the top until there is one for each lap: three rows and five laps
            // would add rows 0 and 1 again. The size grows with each copy, so the index stays
            // inside the rows. With fewer laps than rows nothing is added or cut, and the spare
            // rows remain.
            for (std::size_t row = 0; std::ssize(seed.Field) < laps; ++row) {
                seed.Field.push_back(seed.Field.at(row));
            }
        }
        for (auto& [_, flow] : field.Flows) {
            for (auto& [_, lists] : flow) {
                // The copy is needed because inserting a vector's own range into itself is
                // undefined, as growth can invalidate the iterators. The loop adds the copy once
                // per lap behind the original, so 5 laps leave six times the shipped length, and
                // the flows cannot be what runs out.
                const auto once = lists;
                for (int lap = 0; lap < laps; ++lap) {
                    lists.insert(lists.end(), once.begin(), once.end());
                }
            }
        }
        return JudgeField(field, level);
    }

    FieldModel Field() { return File<FieldModel>(Level.FieldConfig); }

    // The shipped abilities with a fireball that lasts `seconds`.
    AbilitiesModel CastsOf(float seconds) const {
        AbilitiesModel table = Model.AbilitiesModel;
        // A new fireball takes the place of the shipped one, because the copied table holds
        // pointers and a new Duration written through them could reach the shared content. Fields
        // that are not set here keep the defaults of FireballAbility.
        auto fireball = std::make_shared<FireballAbility>();
        fireball->Type = AbilityType::Fireball;
        fireball->UseType = AbilityUseType::Active;
        fireball->Duration = seconds;
        std::ranges::replace_if(
            table.Abilities, [](const auto& ability) { return ability->Type == AbilityType::Fireball; },
            fireball);
        return table;
    }

    // Read before the rig: the shipped content is read in a game of its own, and one game runs at a time.
    const ShippedContent& Content = ShippedContent::Get();
    // Model, Level and Points are read out of Content, so they must stay below it: C++ initialises
    // members in the order of their declaration, whatever order they are used in.
    const MoraineSystemModel& Model = *Content.Model;
    const LevelConfig Level = Content.Locations.at(1).Config;
    const int Points = Content.Locations.at(1).Cells;
    LevelRig rig;  // its catalogue lays out the boards
};

// A soft update retunes the balance: each of these plays to its end, so it is taken, though the content test
// would not ship it.
TEST_F(UpdateRules, ARetunedTableIsPlayedThoughItLeavesOurBalance) {
    // Gives the same Amount to all rows. The cases try 6 and 16, and the balance has to object to
    // both while the rules accept them.
    const auto upgrades = [this](int amount) {
        std::vector<UpgradeModel> rows = Model.UpgradesModel.Upgrades;
        for (UpgradeModel& row : rows) {
            row.Amount = amount;
        }
        return Judge(rows);
    };
    const auto cards = [this](const std::function<void(CardsModel&)>& retune) {
        return Judge(Retuned(Model.CardsModel, retune));
    };
    // The shipped abilities are handed over as well, since a slow game speed is acceptable or not
    // depending on how long the casts last.
    const auto core = [this](const std::function<void(CoreModel&)>& retune) {
        return Judge(Retuned(Model.CoreModel, retune), Model.AbilitiesModel);
    };
    const auto locations = [this](const std::function<void(LocationsModel&)>& retune) {
        return Judge(Retuned(Model.LocationsModel, retune));
    };
    // The predicate names the events to remove, not those to keep. The erasing works on a freshly
    // parsed file, so one case does not affect the next.
    const auto events = [this](const std::function<bool(const EventModel&)>& dropped) {
        EventModels file = File<EventModels>(Level.EventsConfig);
        std::erase_if(file.Events, [&](const auto& event) { return dropped(*event); });
        return JudgeFile(file);
    };
    const auto miniGames = [this](const std::function<void(MiniGameModels&)>& retune) {
        return JudgeFile(Retuned(File<MiniGameModels>(Level.MiniGamesConfig), retune));
    };
    // Each case is a function, so nothing is judged while the array is built, and lambdas of
    // different types fit into one array. They capture the helpers above by reference and must run
    // inside this test.
    const std::pair<const char*, std::function<Judgement()>> cases[] = {
        {"upgrades of Amount 6", [&] { return upgrades(6); }},
        {"upgrades of Amount 16", [&] { return upgrades(16); }},
        {"1 lap", [&] { return JudgeLaps(1); }},
        {"5 laps", [&] { return JudgeLaps(5); }},
        {"8 laps", [&] { return JudgeLaps(8); }},
        {"a mini-boss offering 2 cards",
         [&] {
             BattleMiniBossModels file = File<BattleMiniBossModels>(Level.MiniBossesBattleConfig);
             file.MiniBosses.at(0)->ShowCardsAmount = 2;
             return JudgeFile(file);
         }},
        {"events without all 15 types",
         [&] { return events([](const EventModel& e) { return e.Type == EventType::Hut; }); }},
        {"events without a merchant or a nest",
         [&] {
             // Both have to go together. A file that keeps the merchant but loses the nest is
             // refused by the rules, as a case in the next test shows.
             return events(
                 [](const EventModel& e) { return e.Id == "EventMerchant" || e.Id == "EventNest"; });
         }},
        {"mini-games with one dropped",
         [&] { return miniGames([](MiniGameModels& file) { file.MiniGames.pop_back(); }); }},
        {"mini-games with one type twice",
         [&] {
             // The type is borrowed from another mini-game of the same file, so it is one the game
             // can show. A repeated type is a matter of balance, while a type without a window is
             // refused in the next test.
             return miniGames(
                 [](MiniGameModels& file) { file.MiniGames.at(0)->Type = file.MiniGames.at(1)->Type; });
         }},
        {"RoundsLimit 1", [&] { return core([](CoreModel& table) { table.RoundsLimit = 1; }); }},
        {"RoundsLimit 500", [&] { return core([](CoreModel& table) { table.RoundsLimit = 500; }); }},
        {"a speed of x0.5 and none",
         [&] { return core([](CoreModel& table) { table.GameSpeedMultipliers = {0.5f}; }); }},
        {"no game speed", [&] { return core([](CoreModel& table) { table.GameSpeedMultipliers.clear(); }); }},
        // A turn takes 29.7 s at x0.5 with casts of 12.5 s, and 28.4 s at x0.18 with the shipped casts.
        {"a speed of x0.5 with casts of 12.5 s",
         [&] {
             // The slower of the two speeds decides. At x0.5 a second of casting takes two, so
             // casts of 15 s instead of 12.5 s add 5 s and bring the turn from 29.7 s to 34.7 s,
             // which the next test expects to be refused.
             return Judge(CoreModel{.RoundsLimit = 30, .GameSpeedMultipliers = {2, 0.5f}}, CastsOf(12.5f));
         }},
        {"a speed of x0.18",
         [&] { return core([](CoreModel& table) { table.GameSpeedMultipliers = {0.18f}; }); }},
        {"Quantity 0",
         [&] { return locations([](LocationsModel& table) { table.Locations.at(2).Quantity = 0; }); }},
        {"a chest for the last location",
         [&] {
             return locations([](LocationsModel& table) {
                 // Pushing first and changing back() afterwards leaves the original chest as it
                 // was. The case relies on the shipped table having at least one chest, since
                 // front() of an empty vector is undefined.
                 table.LocationsRewards.push_back(table.LocationsRewards.front());
                 table.LocationsRewards.back().LocationIndex = 4;
             });
         }},
        {"no chest",
         [&] { return locations([](LocationsModel& table) { table.LocationsRewards.clear(); }); }},
        {"a card's stat of 2",
         [&] {
             return cards([](CardsModel& table) {
                 // The id must be one that no shipped card has. A repeated id is refused by the
                 // rules, and the case would then fail for a reason that has nothing to do with
                 // the stat.
                 table.Cards.push_back(
                     {.Id = 900, .Rarity = CardRarity::Epic, .Stats = {{StatName::Damage, 2}}});
             });
         }},
        {"an idle card name",
         [&] { return cards([](CardsModel& table) { table.Cards.at(0).Name = CardName::Lifesteal; }); }},
        {"a card of no rarity",
         [&] { return cards([](CardsModel& table) { table.Cards.at(0).Rarity = CardRarity{}; }); }},
        {"no endless card",
         [&] {
             // The flag is cleared on all cards, because one endless card left over would defeat
             // the case.
             return cards([](CardsModel& table) {
                 std::ranges::for_each(table.Cards, [](CardModel& card) { card.Infinity = false; });
             });
         }},
        {"3 placeholder cards",
         [&] { return cards([](CardsModel& table) { table.PlaceholderCards.resize(3); }); }},
        {"a fireball that lasts no time", [&] { return Judge(CastsOf(0)); }},
        {"a wheel of no weight and ten turns",
         [&] {
             // Ten turns are many but still end within LongestWait at the shipped pace, as the
             // last test measures. Thirty do not, so a larger number here would turn this into a
             // case for refusal.
             WheelOfFortuneConfig table = Model.WheelOfFortuneConfig;
             table.CommonWeight = table.EpicWeight = table.LegendaryWeight = 0;
             table.NumOfCircles = 10;
             table.SlowStagePart = -1;
             return Judge(table);
         }},
        {"a gold slot that triples always and pays less than nothing",
         [&] {
             // A probability of 3 and a payment of -5 lie outside any sensible range, yet the
             // rules have to let them through: they spoil the odds and the payout without stopping
             // play.
             LuckTreasureConfig table = Model.LuckTreasureConfig;
             table.X3Probability = 3;
             table.BigAmount = -5;
             return Judge(table);
         }},
        {"a merchant of reels that stand",
         [&] {
             // A multiplier of exactly 0 counts as reels that stand and is accepted. A tiny
             // positive one, 1e-6 in the next test, is refused because the reels would turn for
             // hours.
             LuckyMerchantConfig table = Model.LuckyMerchantConfig;
             table.CommonChance = 4;
             table.SpinSpeedMultiplier = 0;
             return Judge(table);
         }},
        {"a treasure of no weight",
         [&] {
             LudwigTreasureConfig table = Model.LudwigTreasureConfig;
             table.SmallPropability = table.MediumPropability = table.LargePropability = 0;
             return Judge(table);
         }},
        {"no rank", [&] { return Judge(std::vector<UpgradeRankModel>{}); }},
        {"progression rows of no experience and a gap",
         [&] {
             // Needs at least four rows, as the one at index 3 is removed. A gap is acceptable
             // among these rows, unlike a gap in the numbers of the locations, which the next test
             // expects to be refused.
             std::vector<CoreProgressionLevelModel> rows = Model.CoreProgressionModel.Levels;
             rows.at(0).Exp = 0;
             rows.erase(rows.begin() + 3);
             return Judge(rows);
         }},
        {"a new user who has started before",
         [&] {
             // Health has to be set, because a new user whose hero has none is refused in the next
             // test. New users have check functions of their own, so the Judgement is put together
             // by hand instead of through Judge.
             MoraineUserData user;
             user.IsFirstStart = false;
             user.CharacterData.BaseStatsData.Set(StatName::Damage, 5);
             user.CharacterData.BaseStatsData.Set(StatName::Health, 50);
             return Judgement{ProblemsOfNewUser(user), BalanceProblemsOfNewUser(user)};
         }},
        {"rows longer than the board",
         [&] {
             FieldModel field = Field();
             // The extra cell goes to the end, so the row still begins with its start cell and
             // covers all points of the board. Rows that are too long pass the rules; a row of 20
             // cells on 24 points does not.
             for (SeedModel& seed : field.Seeds) {
                 for (auto& row : seed.Field) {
                     row.push_back(Enemy);
                 }
             }
             return JudgeField(field, Level);
         }},
        {"a seed without rolls",
         [&] {
             FieldModel field = Field();
             // A seed may have no rolls at all, but a roll that is present must be one a die can
             // show: 0 and 7 are both refused in the next test.
             field.Seeds.at(0).DiceRolls.clear();
             return JudgeField(field, Level);
         }},
    };
    for (const auto& [what, judge] : cases) {
        // The case runs once and both lists come from that run. Each check is an EXPECT, so a
        // failing case does not keep the later ones from being tried.
        const Judgement judged = judge();
        EXPECT_THAT(judged.Rules, IsEmpty()) << what;
        // Shows that the case really leaves the balance. Without this check, a retune that matched
        // the shipped values would pass and prove nothing.
        EXPECT_THAT(judged.Balance, Not(IsEmpty())) << what;
    }
}

// What would crash, hang, blank or stall the game, or draw it wrong, is refused wherever it comes from.
TEST_F(UpdateRules, WhatBreaksPlayIsRefused) {
    const auto wheel = [this](const std::function<void(WheelOfFortuneConfig&)>& retune) {
        return ProblemsOf(Retuned(Model.WheelOfFortuneConfig, retune));
    };
    // The card is added behind the shipped ones, so handing in a copy of the first one yields two
    // cards of the same id. The other cases bring unused ids, 901 and 902, so that the id is not
    // what gets them refused.
    const auto cards = [this](CardModel card) {
        CardsModel table = Model.CardsModel;
        table.Cards.push_back(std::move(card));
        return ProblemsOf(table);
    };
    const auto abilities = [this](const std::function<void(AbilitiesModel&)>& retune) {
        return ProblemsOf(Retuned(Model.AbilitiesModel, retune));
    };
    // RoundsLimit keeps its default here, so the speeds are what is under test. NaN has a case of
    // its own because it compares false with any number: a check written as "at or below 0" would
    // let it through.
    const auto speeds = [this](std::vector<float> speeds) {
        return ProblemsOf(CoreModel{.GameSpeedMultipliers = std::move(speeds)}, Model.AbilitiesModel);
    };
    // Joins the problems of the config with the templates it asks for and the catalogue lacks. The
    // cases that rename the board depend on the second part, since a wrong name can look fine in
    // the config itself.
    const auto level = [this](const std::function<void(LevelConfig&)>& retune) {
        const LevelConfig config = Retuned(Level, retune);
        ContentProblems problems = ProblemsOf(config);
        std::ranges::move(MissingTemplatesOf(config, engine::Catalogue::Current()),
                          std::back_inserter(problems));
        return problems;
    };
    // Unlike JudgeField this leaves out the problems of the level, and Level stays as shipped.
    // Taking one row away is therefore measured against the shipped number of laps.
    const auto field = [this](const std::function<void(FieldModel&)>& retune) {
        return ProblemsOf(Retuned(Field(), retune), Level, engine::Catalogue::Current());
    };
    const auto firstRow = [&field](const std::function<void(std::vector<CellPropertyType>&)>& retune) {
        return field([&](FieldModel& file) { retune(file.Seeds.at(0).Field.at(0)); });
    };
    const auto events = [this](const std::function<void(EventModels&)>& retune) {
        return ProblemsOf(Retuned(File<EventModels>(Level.EventsConfig), retune), Level);
    };
    // Builds an enemy with an id and a type and nothing more. It is used with the Boss type, for
    // which the check must find no template.
    const auto fighter = [](EnemyType type) {
        auto enemy = std::make_shared<BattleEnemyModel>();
        enemy->Id = "Odd";
        enemy->Type = type;
        return enemy;
    };
    const auto miniGame = [this](MiniGameEventType type) {
        MiniGameModels file = File<MiniGameModels>(Level.MiniGamesConfig);
        file.MiniGames.at(0)->Type = type;
        return ProblemsOf(file, Level);
    };
    const std::pair<const char*, std::function<ContentProblems()>> cases[] = {
        {"no location", [&] { return ProblemsOf(LocationsModel{}); }},
        {"a gap in the locations' numbers",
         [&] {
             // Removes the second location, so the numbers of those left no longer follow on from
             // each other.
             LocationsModel table = Model.LocationsModel;
             table.Locations.erase(table.Locations.begin() + 1);
             return ProblemsOf(table);
         }},
        {"a speed of 0", [&] { return speeds({1, 0}); }},
        {"a speed below 0", [&] { return speeds({-1}); }},
        {"a speed of NaN", [&] { return speeds({std::nanf("")}); }},
        // At x0.001 the run-up to a fight takes 500 s; at x0.05 a cast of the shipped 1.8 s takes 36 s. No
        // step lasts 30 s at x0.06, x0.1 or x0.17, nor with casts of 15 s at x0.5, but a turn does: 155 s, 67
        // s, 30.8 s and 34.7 s.
        {"a speed of x0.001", [&] { return speeds({1, 0.001f, 2}); }},
        {"a speed of x1e-30", [&] { return speeds({1e-30f}); }},
        {"a speed of x0.05", [&] { return speeds({0.05f}); }},
        {"a speed of x0.06", [&] { return speeds({1, 0.06f}); }},
        {"a speed of x0.1", [&] { return speeds({0.1f}); }},
        {"a speed of x0.17", [&] { return speeds({0.17f, 2}); }},
        {"a speed of x0.5 with casts of 15 s",
         [&] { return ProblemsOf(CoreModel{.GameSpeedMultipliers = {1, 0.5f}}, CastsOf(15)); }},
        {"a speed of x0.5 with casts of 20 s",
         [&] { return ProblemsOf(CoreModel{.GameSpeedMultipliers = {1, 0.5f}}, CastsOf(20)); }},
        {"two cards of one id", [&] { return cards(Model.CardsModel.Cards.front()); }},
        {"a skill card with no ability",
         [&] {
             // The condition is filled in, so what is wrong is the name: Attack has no ability
             // behind it. The next case is the reverse, with Fireball as a good name and the
             // condition missing.
             return cards({.Id = 901,
                           .Name = CardName::Attack,
                           .Type = CardType::Skill,
                           .Condition = CardCondition::EveryCrit});
         }},
        {"a skill card with no condition",
         [&] { return cards({.Id = 902, .Name = CardName::Fireball, .Type = CardType::Skill}); }},
        {"two abilities of one type",
         [&] {
             return abilities(
                 [](AbilitiesModel& table) { table.Abilities.push_back(table.Abilities.front()); });
         }},
        {"a skill without its ability",
         [&] { return abilities([](AbilitiesModel& table) { table.Abilities.pop_back(); }); }},
        {"a skill that the fight waits an hour for",
         [&] {
             return abilities([](AbilitiesModel& table) {
                 // A new mine is put in the slot, as CastsOf does with the fireball, because the
                 // shipped object may be shared. 3600 s is an hour, far beyond what a fight may
                 // wait for.
                 auto mine = std::make_shared<MineAbility>();
                 mine->Type = AbilityType::Mine;
                 mine->UseType = AbilityUseType::Active;
                 mine->Duration = 3600;
                 std::ranges::replace_if(
                     table.Abilities, [](const auto& ability) { return ability->Type == AbilityType::Mine; },
                     mine);
             });
         }},
        // The shipped three turns spin for about 5 s; 30 for almost three minutes.
        {"a wheel of 30 turns",
         [&] { return wheel([](WheelOfFortuneConfig& table) { table.NumOfCircles = 30; }); }},
        {"a wheel of 100 turns",
         [&] { return wheel([](WheelOfFortuneConfig& table) { table.NumOfCircles = 100; }); }},
        {"a wheel of 2147483647 turns",
         [&] { return wheel([](WheelOfFortuneConfig& table) { table.NumOfCircles = 2147483647.0f; }); }},
        {"a wheel of no delay and 2147483647 turns",
         [&] {
             // Like the case above except that TimeBetweenChange and SlowSpeed are 0. A pace
             // without delays must not excuse so many turns.
             return wheel([](WheelOfFortuneConfig& table) {
                 table.NumOfCircles = 2147483647.0f;
                 table.TimeBetweenChange = table.SlowSpeed = 0;
             });
         }},
        {"a wheel that waits a minute a step",
         [&] { return wheel([](WheelOfFortuneConfig& table) { table.TimeBetweenChange = 60; }); }},
        {"a wheel that slows to a crawl",
         [&] {
             return wheel([](WheelOfFortuneConfig& table) {
                 table.SlowStagePart = 1;
                 table.SlowSpeed = 1;
             });
         }},
        {"a wheel that turns less than no times",
         [&] { return wheel([](WheelOfFortuneConfig& table) { table.NumOfCircles = -2; }); }},
        {"reels that turn for hours",
         [&] { return ProblemsOf(LuckyMerchantConfig{.SpinSpeedMultiplier = 1e-6f}); }},
        {"a hero without health",
         [&] {
             // The twin of the accepted user in the first test: Damage is the same 5 and Health is
             // missing, so the refusal comes from the hero's health.
             MoraineUserData user;
             user.CharacterData.BaseStatsData.Set(StatName::Damage, 5);
             return ProblemsOfNewUser(user);
         }},
        {"a level of no laps", [&] { return level([](LevelConfig& config) { config.Rounds = 0; }); }},
        {"a level in a group that is no location's",
         [&] {
             return level([](LevelConfig& config) { config.ResourceGroup = ResourceGroup::core_icons; });
         }},
        {"a level that names no field file",
         [&] { return level([](LevelConfig& config) { config.FieldConfig.clear(); }); }},
        {"a level whose board is no template",
         [&] { return level([](LevelConfig& config) { config.FieldName = "Fielt"; }); }},
        {"a level whose board is another template",
         [&] { return level([](LevelConfig& config) { config.FieldName = "Background"; }); }},
        {"a level whose board is not in its group",
         [&] { return level([](LevelConfig& config) { config.FieldName = "FieldBase"; }); }},
        {"no seed", [&] { return field([](FieldModel& file) { file.Seeds.clear(); }); }},
        {"two seeds of one number",
         [&] { return field([](FieldModel& file) { file.Seeds.push_back(file.Seeds.front()); }); }},
        {"a roll of 7",
         [&] { return field([](FieldModel& file) { file.Seeds.at(0).DiceRolls.at(0) = 7; }); }},
        {"a roll of 0",
         [&] { return field([](FieldModel& file) { file.Seeds.at(0).DiceRolls.at(0) = 0; }); }},
        {"fewer rows than laps",
         [&] { return field([](FieldModel& file) { file.Seeds.at(0).Field.pop_back(); }); }},
        {"a row of 20 cells on a board of 24 points",
         [&] { return firstRow([](auto& row) { row.resize(20); }); }},
        {"a row that does not begin with the start",
         [&] { return firstRow([](auto& row) { std::swap(row.at(0), row.at(1)); }); }},
        {"a cell of no type", [&] { return firstRow([](auto& row) { row.at(3) = None; }); }},
        {"a cell of the boss", [&] { return firstRow([](auto& row) { row.at(3) = Boss; }); }},
        {"a cell of a type the board has not",
         [&] { return firstRow([](auto& row) { row.at(3) = static_cast<CellPropertyType>(99); }); }},
        {"no flow",
         [&] { return field([](FieldModel& file) { file.Flows.Erase(file.Seeds.at(0).FlowId); }); }},
        {"a flow that runs out",
         [&] {
             // Takes away the last enemy list of the flow that the first seed points to by FlowId,
             // so the flow ends before the laps do. JudgeLaps lengthens the flows to keep clear of
             // this.
             return field(
                 [](FieldModel& file) { file.Flows.At(file.Seeds.at(0).FlowId).At(Enemy).pop_back(); });
         }},
        {"a flow with an empty list",
         [&] {
             // The number of lists stays right and the first is emptied, so a check that counts
             // the lists and does not look inside them would miss this.
             return field(
                 [](FieldModel& file) { file.Flows.At(file.Seeds.at(0).FlowId).At(Enemy).at(0).clear(); });
         }},
        {"fewer round rewards than laps",
         [&] {
             RoundRewardModels file = File<RoundRewardModels>(Level.RoundRewardsConfig);
             file.RoundRewards.pop_back();
             return ProblemsOf(file, Level);
         }},
        {"no boss", [&] { return ProblemsOf(BattleBossModels{}, Level); }},
        {"a null enemy", [&] { return ProblemsOf(BattleEnemyModels{.BattleEnemies = {nullptr}}, Level); }},
        {"an enemy without a template",
         [&] { return ProblemsOf(BattleEnemyModels{.BattleEnemies = {fighter(EnemyType::Boss)}}, Level); }},
        {"an event with no step",
         [&] {
             return events([](EventModels& file) { file.Events.push_back(std::make_shared<EventModel>()); });
         }},
        {"a fight that names no enemy",
         [&] {
             return events([](EventModels& file) {
                 // The reference is to the event behind the pointer, not to the slot in the
                 // vector, so it would stay valid if the vector grew. The step has a Battle button
                 // but names no enemy to fight.
                 EventModel& event = *file.Events.emplace_back(std::make_shared<EventModel>());
                 event.Steps.push_back(
                     EventStepModel{.StepVariant1 = EventStepVariantModel{
                                        .ButtonType = EventButtonType::Battle, .IsBreak = true}});
             });
         }},
        {"a merchant without the nest",
         [&] {
             return events([](EventModels& file) {
                 std::erase_if(file.Events, [](const auto& e) { return e->Id == "EventNest"; });
             });
         }},
        {"a mini-game without a window", [&] { return miniGame(MiniGameEventType::GoldChest); }},
        {"a mini-game of a type the game has not",
         [&] { return miniGame(static_cast<MiniGameEventType>(9)); }},
    };
    for (const auto& [what, judge] : cases) {
        EXPECT_THAT(judge(), Not(IsEmpty())) << what;
    }
}

// The rule holds a wheel to what the wheel does: the shipped spin is short, and the bound lies between
// ten and thirty turns at the shipped pace.
TEST_F(UpdateRules, AWheelSpinsAsLongAsItsTableSays) {
    // The spin is measured to the last index, the farthest cell from the first, so the bounds
    // below cover a stop late on the wheel.
    constexpr int Last = WheelOfFortuneConfig::Cells - 1;
    WheelOfFortuneConfig table = Model.WheelOfFortuneConfig;
    EXPECT_LT(table.SpinSeconds(WheelOfFortuneConfig::Cells, Last), 6);
    table.NumOfCircles = 10;
    EXPECT_THAT(table.SpinSeconds(WheelOfFortuneConfig::Cells, Last), AllOf(Gt(15), Lt(LongestWait)));
    // Ten times the shipped three turns takes more than 160 s against less than 6 s, over 26 times
    // as long. Time grows faster than the number of turns, so a limit cannot be scaled up from a
    // short spin.
    table.NumOfCircles = 30;
    EXPECT_THAT(table.SpinSeconds(WheelOfFortuneConfig::Cells, Last), AllOf(Gt(160), Lt(170)));
    // Past the bound it stops counting: even a spin of every turn there is takes no time to judge.
    table.NumOfCircles = static_cast<float>(Huge);
    // The fourth argument is where the counting may stop. The result ends up past LongestWait by
    // less than a second, which is enough to refuse the wheel without walking through two billion
    // turns.
    EXPECT_THAT(table.SpinSeconds(WheelOfFortuneConfig::Cells, Last, LongestWait),
                AllOf(Gt(LongestWait), Lt(LongestWait + 1)));
}

}  // namespace
}  // namespace moraine::test
