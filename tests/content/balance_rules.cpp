/*
 * Checks the game's tables and level files against our own balance and returns one readable line
 * for each breach, so an empty result means that the rules are kept. The overload is picked by the
 * table's type, and the limits test adds its lines to those of the general rules wherever a table
 * has an overload here. Small helpers append to the caller's list, so one table can report many
 * problems in a single run. No state is kept between calls.
 */
#include "tests/content/balance_rules.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/data/enum_names.hpp"
#include "foundation/user/moraine_user_data.hpp"

namespace moraine::test {
namespace {

// Cards whose own effect the fight never reads: it acts through stats, skills, `Heal` and `Fury` only.
const std::set<CardName> IdleCardNames{CardName::BonusProjectile, CardName::Lifesteal, CardName::Ricochet,
                                       CardName::DoubleXP, CardName::MoreAcorns};

// An exact count, unlike CardsOffered, which is a minimum.
constexpr int PlaceholderCards = 9;
constexpr int CardsOffered = 3;  // endless cards of each rarity, for an offer of three
constexpr int UpgradeAmount = 11;
// The rockets' duration must be above this: exactly 0.8 is reported too.
constexpr float RocketsVolleyTail = 0.8f;
constexpr int FewestLaps = 2;
constexpr int MostLaps = 4;

// Appends all the faults of one card rather than stopping at the first. The rules down to the
// value hold for skill cards too; those after the return are for the other types.
void CheckCard(const CardModel& card, ContentProblems& problems) {
    const auto fault = [&](std::string_view what) {
        problems.push_back(fmt::format("card {}: {}", card.Id, what));
    };
    if (card.Rarity != CardRarity::Common && card.Rarity != CardRarity::Epic &&
        card.Rarity != CardRarity::Legendary) {
        fault("its rarity is neither common, epic nor legendary");
    }
    if (IdleCardNames.contains(card.Name)) {
        fault(fmt::format("the fight never reads {}", engine::EnumName(card.Name)));
    }
    for (const auto& [stat, amount] : card.Stats) {
        // Written as a negated range so that NaN, for which every comparison is false, is reported
        // as well. 0.25 and -1 pass; 0 and a percentage such as 25 do not.
        if (!(std::abs(amount) > 0 && std::abs(amount) <= 1)) {
            fault(fmt::format("its {} is not a fraction", engine::EnumName(stat)));
        }
    }
    // Unlike a stat's amount, the value may be 0.
    if (!(std::abs(card.Value) <= 1)) {
        fault("its value is not a fraction");
    }
    if (card.Type == CardType::Skill) {
        return;
    }
    // Heal and Fury act by their name, so they may come without stats.
    if (card.Stats.empty() && card.Name != CardName::Heal && card.Name != CardName::Fury) {
        fault("it has no effect");
    }
    if (card.Condition == CardCondition::EveryLoop) {
        fault("no stat card acts every loop");
    }
    // This also catches a conditional Heal or Fury without stats, which the check for an effect
    // lets through.
    if (card.Condition != CardCondition::Base && card.Stats.size() != 1) {
        fault("a conditional stat card has one stat");
    }
}

// Each value by its name, for the mini-games' tables, whose numbers are all of one kind or another.
using Named = std::initializer_list<std::pair<const char*, float>>;

// The names are those printed in the problem. The list is a view of the braces at the call and
// must not be kept after it.
void RequireAtLeastZero(Named values, ContentProblems& problems) {
    for (const auto& [name, value] : values) {
        // NaN and infinity are reported with the same line as a negative number.
        if (!(value >= 0 && std::isfinite(value))) {
            problems.push_back(fmt::format("{} is {}, below 0", name, value));
        }
    }
}

void RequireChances(Named values, ContentProblems& problems) {
    for (const auto& [name, value] : values) {
        if (!(value >= 0 && value <= 1)) {
            problems.push_back(fmt::format("{} is {}, not a chance from 0 to 1", name, value));
        }
    }
}

// Weights of which one is drawn: at least one of them must count.
void RequireWeights(Named values, ContentProblems& problems) {
    // Weights need not add up to 1: 0, 0 and 5 pass. With -1, 0 and 0 there are two lines, one for
    // the negative weight and one because none is above 0.
    RequireAtLeastZero(values, problems);
    if (std::ranges::none_of(values, [](const auto& value) { return value.second > 0; })) {
        problems.emplace_back("every weight is 0");
    }
}

}  // namespace

// Works on the chests in two passes: the first gathers their location indices and reports
// duplicates, the second crosses off the indices that exist, so that whatever is left over belongs
// to no location.
ContentProblems BalanceProblemsOf(const LocationsModel& table) {
    ContentProblems problems;
    const auto& locations = table.Locations;
    for (int index = 0; index < std::ssize(locations); ++index) {
        if (locations[index].Quantity == 0) {
            problems.push_back(fmt::format("location {} has no quantity", index));
        }
    }
    // Every location but the last has a chest: the last can never be claimed.
    std::set<int> chests;
    for (const LocationRewardModel& chest : table.LocationsRewards) {
        // insert tells whether the index was new, so a second chest for the same location is found
        // here and the set still holds the index once.
        if (!chests.insert(chest.LocationIndex).second) {
            problems.push_back(fmt::format("location {} has two chests", chest.LocationIndex));
        }
        if (chest.Reward.rewards.empty()) {
            problems.push_back(fmt::format("the chest of location {} is empty", chest.LocationIndex));
        }
    }
    for (int index = 0; index < std::ssize(locations); ++index) {
        const bool last = index + 1 == std::ssize(locations);
        // erase returns 1 if the location had a chest and 0 if not. The bad answer is 0 for all
        // but the last location and 1 for the last. With five locations and chests at 0, 1, 2 and
        // 4, location 3 is reported as having none and location 4 as having one.
        if (chests.erase(index) == (last ? 1 : 0)) {
            problems.push_back(last ? fmt::format("the last location, {}, has a chest", index)
                                    : fmt::format("location {} has no chest", index));
        }
    }
    // The loop above removed the indices from 0 to the last, so what remains is out of range, such
    // as 7 in a table of five.
    for (const int unknown : chests) {
        problems.push_back(fmt::format("a chest belongs to no location: {}", unknown));
    }
    return problems;
}

// Both ends of the rounds range are allowed. A speed of exactly 1 passes, while NaN and infinity
// are reported along with slower speeds.
ContentProblems BalanceProblemsOf(const CoreModel& table) {
    ContentProblems problems;
    if (table.RoundsLimit < 2 || table.RoundsLimit > 100) {
        problems.push_back(fmt::format("a fight's rounds limit is {}, not 2 to 100", table.RoundsLimit));
    }
    if (table.GameSpeedMultipliers.empty()) {
        problems.emplace_back("there is no game speed");
    }
    for (const float speed : table.GameSpeedMultipliers) {
        if (!(speed >= 1 && std::isfinite(speed))) {
            problems.push_back(fmt::format("the game speed {} is below 1", speed));
        }
    }
    return problems;
}

ContentProblems BalanceProblemsOf(const CardsModel& table) {
    ContentProblems problems;
    std::map<CardRarity, int> endless;
    for (const CardModel& card : table.Cards) {
        CheckCard(card, problems);
        // Looking the rarity up creates its count at 0, so cards that are not endless leave the
        // number as it was.
        endless[card.Rarity] += card.Infinity ? 1 : 0;
    }
    // The rarities are named here instead of taken from the map, so that one without a single card
    // is reported too.
    for (const CardRarity rarity : {CardRarity::Common, CardRarity::Epic, CardRarity::Legendary}) {
        if (endless[rarity] < CardsOffered) {
            problems.push_back(
                fmt::format("fewer than {} endless {} cards", CardsOffered, engine::EnumName(rarity)));
        }
    }
    if (std::ssize(table.PlaceholderCards) != PlaceholderCards) {
        problems.push_back(
            fmt::format("{} placeholder cards, not {}", table.PlaceholderCards.size(), PlaceholderCards));
    }
    return problems;
}

// Both rules can strike the same ability: active rockets with a duration of 0 give two lines, with
// 0.5 just the one on the tail.
ContentProblems BalanceProblemsOf(const AbilitiesModel& table) {
    ContentProblems problems;
    for (const auto& ability : table.Abilities) {
        const std::string name = engine::EnumName(ability->Type);
        if (ability->UseType == AbilityUseType::Active && !(ability->Duration > 0)) {
            problems.push_back(fmt::format("the active ability {} lasts no time", name));
        }
        if (ability->Type == AbilityType::MiniRockets && !(ability->Duration > RocketsVolleyTail)) {
            problems.emplace_back("the rockets last no longer than their volley's tail");
        }
    }
    return problems;
}

ContentProblems BalanceProblemsOf(const WheelOfFortuneConfig& table) {
    ContentProblems problems;
    RequireAtLeastZero({{"CommonAmount", table.CommonAmount},
                        {"EpicAmount", table.EpicAmount},
                        {"LegendaryAmount", table.LegendaryAmount},
                        {"NumOfCircles", table.NumOfCircles},
                        {"SlowSpeed", table.SlowSpeed}},
                       problems);
    RequireWeights({{"CommonWeight", table.CommonWeight},
                    {"EpicWeight", table.EpicWeight},
                    {"LegendaryWeight", table.LegendaryWeight}},
                   problems);
    // Not a chance, but a share of the whole, so it has the same range from 0 to 1.
    RequireChances({{"SlowStagePart", table.SlowStagePart}}, problems);
    // A time of 0 or less is a fault here, while the amounts and speeds above may be 0.
    if (!(table.TimeBetweenChange > 0)) {
        problems.emplace_back("the light of the wheel never moves on");
    }
    return problems;
}

// The amounts may be 0, since no draw depends on them; the probability has to lie from 0 to 1.
ContentProblems BalanceProblemsOf(const LuckTreasureConfig& table) {
    ContentProblems problems;
    RequireChances({{"X3Probability", table.X3Probability}}, problems);
    RequireAtLeastZero({{"SmallAmount", table.SmallAmount},
                        {"MediumAmount", table.MediumAmount},
                        {"BigAmount", table.BigAmount}},
                       problems);
    return problems;
}

ContentProblems BalanceProblemsOf(const LuckyMerchantConfig& table) {
    ContentProblems problems;
    // Each chance is checked by itself and their sum is not, so three of 0.5 pass.
    RequireChances({{"CommonChance", table.CommonChance},
                    {"EpicChance", table.EpicChance},
                    {"LegendaryChance", table.LegendaryChance}},
                   problems);
    if (!(table.SpinSpeedMultiplier > 0 && std::isfinite(table.SpinSpeedMultiplier))) {
        problems.emplace_back("the reels never turn");
    }
    return problems;
}

ContentProblems BalanceProblemsOf(const LudwigTreasureConfig& table) {
    ContentProblems problems;
    // Despite their names these are checked as weights: 2, 1 and 1 pass, but three zeros do not,
    // as nothing could be drawn.
    RequireWeights({{"SmallPropability", table.SmallPropability},
                    {"MediumPropability", table.MediumPropability},
                    {"LargePropability", table.LargePropability}},
                   problems);
    RequireAtLeastZero({{"SmallAmount", table.SmallAmount},
                        {"MediumAmount", table.MediumAmount},
                        {"BigAmount", table.BigAmount}},
                       problems);
    return problems;
}

// Every upgrade has to give the same amount, so a new row with another number is reported until
// UpgradeAmount changes with it. Rows are named by their own Level, not by their place in the
// table.
ContentProblems BalanceProblemsOf(const std::vector<UpgradeModel>& rows) {
    ContentProblems problems;
    if (rows.empty()) {
        problems.emplace_back("there is no upgrade");
    }
    for (const UpgradeModel& row : rows) {
        if (row.Amount != UpgradeAmount) {
            problems.push_back(
                fmt::format("upgrade {} has the amount {}, not {}", row.Level, row.Amount, UpgradeAmount));
        }
        if (row.Cost <= 0) {
            problems.push_back(fmt::format("upgrade {} has no price", row.Level));
        }
    }
    return problems;
}

// Asks just for one rank at least. That there is one rank more than there are upgrades is checked
// in the limits test, which sees both tables.
ContentProblems BalanceProblemsOf(const std::vector<UpgradeRankModel>& rows) {
    return rows.empty() ? ContentProblems{"there is no rank"} : ContentProblems{};
}

ContentProblems BalanceProblemsOf(const std::vector<CoreProgressionLevelModel>& rows) {
    ContentProblems problems;
    if (rows.empty()) {
        problems.emplace_back("there is no level of the hero");
    }
    for (int index = 0; index < std::ssize(rows); ++index) {
        // Levels count from 1 without gaps, in the order of the rows. Levels 1, 2 and 4 give "row
        // 3 is level 4", and a gap is reported again for each later row that it shifts.
        if (rows[index].Level != index + 1) {
            problems.push_back(fmt::format("row {} is level {}", index + 1, rows[index].Level));
        }
        if (rows[index].Exp <= 0) {
            problems.push_back(fmt::format("level {} needs no experience", rows[index].Level));
        }
    }
    return problems;
}

// Reads the flag through the concrete type. User data of another type has no such flag to check
// and gives no problem.
ContentProblems BalanceProblemsOfNewUser(const IUserData& user) {
    const auto* own = dynamic_cast<const MoraineUserData*>(&user);
    if (own && !own->IsFirstStart) {
        return {"a new user has started before"};
    }
    return {};
}

// Both ends are allowed, so 2, 3 and 4 laps pass.
ContentProblems BalanceProblemsOf(const LevelConfig& level) {
    if (level.Rounds < FewestLaps || level.Rounds > MostLaps) {
        return {fmt::format("{} laps, not {} to {}", level.Rounds, FewestLaps, MostLaps)};
    }
    return {};
}

// A seed lays out the whole run: one row for each lap and one cell for each point of the board.
// With 3 laps and 24 points that is 3 rows of 24. The field does not hold the number of points, so
// the caller passes it in.
ContentProblems BalanceProblemsOf(const FieldModel& field, const LevelConfig& level, int points) {
    ContentProblems problems;
    for (const SeedModel& seed : field.Seeds) {
        // Made anew for each seed, so that every line names the seed it is about.
        const auto fault = [&](std::string_view what) {
            problems.push_back(fmt::format("seed {}: {}", seed.Seed, what));
        };
        if (seed.DiceRolls.empty()) {
            fault("it has no rolls");
        }
        if (std::ssize(seed.Field) != level.Rounds) {
            fault(fmt::format("{} rows for {} laps", seed.Field.size(), level.Rounds));
        }
        for (const std::vector<CellPropertyType>& row : seed.Field) {
            if (std::ssize(row) != points) {
                fault(fmt::format("a row of {} cells, where the board has {} points", row.size(), points));
            }
        }
    }
    return problems;
}

ContentProblems BalanceProblemsOf(const BattleMiniBossModels& file) {
    ContentProblems problems;
    for (const auto& boss : file.MiniBosses) {
        // A mini-boss offers either no cards or a full three. Empty entries are skipped here.
        if (boss && boss->ShowCardsAmount != 0 && boss->ShowCardsAmount != 3) {
            problems.push_back(
                fmt::format("the mini-boss {} offers {} cards, not 0 or 3", boss->Id, boss->ShowCardsAmount));
        }
    }
    return problems;
}

namespace {

// Shared by the ordinary and the healing events. A first variant whose button starts a fight must
// have IsBreak set; steps that are empty or lack that variant are passed over.
void CheckEvent(const EventModel& event, ContentProblems& problems) {
    for (const std::optional<EventStepModel>& step : event.Steps) {
        if (step && step->StepVariant1 && step->StepVariant1->ButtonType == EventButtonType::Battle &&
            !step->StepVariant1->IsBreak) {
            problems.push_back(fmt::format("event {}: a fight does not end the event", event.Id));
        }
    }
}

}  // namespace

// Besides the rule on fights, asks that each type of event occurs in the file and that the
// merchant's event opens with a take.
ContentProblems BalanceProblemsOf(const EventModels& file) {
    ContentProblems problems;
    std::set<EventType> types;
    const EventModel* merchant = nullptr;
    for (const auto& event : file.Events) {
        if (event) {
            CheckEvent(*event, problems);
            types.insert(event->Type);
            // Keeps a plain pointer into the file, which outlives this call. If several events had
            // this id, the last one would count.
            merchant = event->Id == "EventMerchant" ? event.get() : merchant;
        }
    }
    // The set holds a type once however many events have it, so equal sizes mean that no type is
    // missing. Adding a type to the enum therefore calls for an event of it.
    if (types.size() != engine::EnumValues<EventType>().size()) {
        problems.push_back(
            fmt::format("{} types of event, not {}", types.size(), engine::EnumValues<EventType>().size()));
    }
    // The order matters: each test makes the next access possible, from the event to its first
    // step and then to that step's first variant.
    if (!merchant || merchant->Steps.empty() || !merchant->Steps.front() ||
        !(merchant->Steps.front()->StepVariant1 && merchant->Steps.front()->StepVariant1->ActionTake)) {
        problems.emplace_back("there is no EventMerchant that begins with a take");
    }
    return problems;
}

// Healing events keep the rule on fights alone; no coverage of types is asked of them.
ContentProblems BalanceProblemsOf(const HealEventModels& file) {
    ContentProblems problems;
    for (const auto& event : file.Events) {
        if (event) {
            CheckEvent(*event, problems);
        }
    }
    return problems;
}

ContentProblems BalanceProblemsOf(const MiniGameModels& file) {
    std::set<MiniGameEventType> games;
    for (const auto& game : file.MiniGames) {
        if (game) {
            games.insert(game->Type);
        }
    }
    // Compares whole sets, so a missing game and an extra one both fail, while two entries of the
    // same type count as one.
    if (games != std::set{MiniGameEventType::LudwigsTreasure, MiniGameEventType::TreasureOfLuck,
                          MiniGameEventType::SuccessfulMerchant, MiniGameEventType::FortuneWheel}) {
        return {"the mini-games are not the four"};
    }
    return {};
}

}  // namespace moraine::test
