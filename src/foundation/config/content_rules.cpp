#include "foundation/config/content_rules.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/data/enum_names.hpp"
#include "engine/data/json.hpp"
#include "foundation/user/moraine_user_data.hpp"

namespace moraine {
namespace {

// Cards whose own effect the fight never reads: it acts through stats, skills, `Heal` and `Fury` only.
const std::set<CardName> IdleCardNames{CardName::BonusProjectile, CardName::Lifesteal, CardName::Ricochet,
                                       CardName::DoubleXP, CardName::MoreAcorns};

const std::set<CardName> SkillNames{CardName::Fireball,    CardName::Lightning, CardName::BackAttack,
                                    CardName::MiniRockets, CardName::Mine,      CardName::CritHeal};

constexpr int AbilityTypes = 6;
constexpr int PlaceholderCards = 9;
constexpr int CardsOffered = 3;  // endless cards of each rarity, for an offer of three
constexpr int UpgradeAmount = 11;
constexpr float RocketsVolleyTail = 0.8f;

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
        if (!(std::abs(amount) > 0 && std::abs(amount) <= 1)) {
            fault(fmt::format("its {} is not a fraction", engine::EnumName(stat)));
        }
    }
    if (!(std::abs(card.Value) <= 1)) {
        fault("its value is not a fraction");
    }
    if (card.Type == CardType::Skill) {
        if (!SkillNames.contains(card.Name)) {
            fault("it is a skill without a skill's name");
        }
        if (card.Condition == CardCondition::Base) {
            fault("it is a skill without a condition");
        }
        return;
    }
    if (card.Stats.empty() && card.Name != CardName::Heal && card.Name != CardName::Fury) {
        fault("it has no effect");
    }
    if (card.Condition == CardCondition::EveryLoop) {
        fault("no stat card acts every loop");
    }
    if (card.Condition != CardCondition::Base && card.Stats.size() != 1) {
        fault("a conditional stat card has one stat");
    }
}

// Each value by its name, for the mini-games' tables, whose numbers are all of one kind or another.
using Named = std::initializer_list<std::pair<const char*, float>>;

void RequireAtLeastZero(Named values, ContentProblems& problems) {
    for (const auto& [name, value] : values) {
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
    RequireAtLeastZero(values, problems);
    if (std::ranges::none_of(values, [](const auto& value) { return value.second > 0; })) {
        problems.emplace_back("every weight is 0");
    }
}

}  // namespace

ContentProblems ProblemsOf(const LocationsModel& table) {
    ContentProblems problems;
    const auto& locations = table.Locations;
    if (locations.empty()) {
        problems.emplace_back("there is no location");
    }
    for (int index = 0; index < std::ssize(locations); ++index) {
        if (locations[index].Index != index) {
            problems.push_back(fmt::format("location {} has the number {}", index, locations[index].Index));
        }
        if (locations[index].Quantity == 0) {
            problems.push_back(fmt::format("location {} has no quantity", index));
        }
    }
    // Every location but the last has a chest: the last can never be claimed.
    std::set<int> chests;
    for (const LocationRewardModel& chest : table.LocationsRewards) {
        if (!chests.insert(chest.LocationIndex).second) {
            problems.push_back(fmt::format("location {} has two chests", chest.LocationIndex));
        }
        if (chest.Reward.rewards.empty()) {
            problems.push_back(fmt::format("the chest of location {} is empty", chest.LocationIndex));
        }
    }
    for (int index = 0; index < std::ssize(locations); ++index) {
        const bool last = index + 1 == std::ssize(locations);
        if (chests.erase(index) == (last ? 1 : 0)) {
            problems.push_back(last ? fmt::format("the last location, {}, has a chest", index)
                                    : fmt::format("location {} has no chest", index));
        }
    }
    for (const int unknown : chests) {
        problems.push_back(fmt::format("a chest belongs to no location: {}", unknown));
    }
    return problems;
}

ContentProblems ProblemsOf(const CoreModel& table) {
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

ContentProblems ProblemsOf(const CardsModel& table) {
    ContentProblems problems;
    std::set<int> ids;
    std::map<CardRarity, int> endless;
    for (const CardModel& card : table.Cards) {
        if (!ids.insert(card.Id).second) {
            problems.push_back(fmt::format("two cards have the id {}", card.Id));
        }
        CheckCard(card, problems);
        endless[card.Rarity] += card.Infinity ? 1 : 0;
    }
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

ContentProblems ProblemsOf(const AbilitiesModel& table) {
    ContentProblems problems;
    std::map<AbilityType, int> types;
    for (const auto& ability : table.Abilities) {
        const std::string name = engine::EnumName(ability->Type);
        if (++types[ability->Type] > 1) {
            problems.push_back(fmt::format("two abilities of the type {}", name));
        }
        if (ability->Type == AbilityType::None) {
            problems.emplace_back("an ability has no type");
        }
        if (ability->UseType == AbilityUseType::Active && !(ability->Duration > 0)) {
            problems.push_back(fmt::format("the active ability {} lasts no time", name));
        }
        if (ability->Type == AbilityType::MiniRockets && !(ability->Duration > RocketsVolleyTail)) {
            problems.push_back(fmt::format("the rockets last no longer than their volley's tail"));
        }
    }
    if (std::ssize(types) != AbilityTypes) {
        problems.push_back(fmt::format("{} types of ability, not {}", types.size(), AbilityTypes));
    }
    return problems;
}

ContentProblems ProblemsOf(const WheelOfFortuneConfig& table) {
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
    RequireChances({{"SlowStagePart", table.SlowStagePart}}, problems);
    if (!(table.TimeBetweenChange > 0)) {
        problems.emplace_back("the light of the wheel never moves on");
    }
    return problems;
}

ContentProblems ProblemsOf(const LuckTreasureConfig& table) {
    ContentProblems problems;
    RequireChances({{"X3Probability", table.X3Probability}}, problems);
    RequireAtLeastZero({{"SmallAmount", table.SmallAmount},
                        {"MediumAmount", table.MediumAmount},
                        {"BigAmount", table.BigAmount}},
                       problems);
    return problems;
}

ContentProblems ProblemsOf(const LuckyMerchantConfig& table) {
    ContentProblems problems;
    RequireChances({{"CommonChance", table.CommonChance},
                    {"EpicChance", table.EpicChance},
                    {"LegendaryChance", table.LegendaryChance}},
                   problems);
    if (!(table.SpinSpeedMultiplier > 0 && std::isfinite(table.SpinSpeedMultiplier))) {
        problems.emplace_back("the reels never turn");
    }
    return problems;
}

ContentProblems ProblemsOf(const LudwigTreasureConfig& table) {
    ContentProblems problems;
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

ContentProblems ProblemsOf(const std::vector<UpgradeModel>& rows) {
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

ContentProblems ProblemsOf(const std::vector<UpgradeRankModel>& rows) {
    return rows.empty() ? ContentProblems{"there is no rank"} : ContentProblems{};
}

ContentProblems ProblemsOf(const std::vector<CoreProgressionLevelModel>& rows) {
    ContentProblems problems;
    if (rows.empty()) {
        problems.emplace_back("there is no level of the hero");
    }
    for (int index = 0; index < std::ssize(rows); ++index) {
        if (rows[index].Level != index + 1) {
            problems.push_back(fmt::format("row {} is level {}", index + 1, rows[index].Level));
        }
        if (rows[index].Exp <= 0) {
            problems.push_back(fmt::format("level {} needs no experience", rows[index].Level));
        }
    }
    return problems;
}

ContentProblems ProblemsOfNewUser(const IUserData& user) {
    const auto* own = dynamic_cast<const MoraineUserData*>(&user);
    if (!own) {
        return {};
    }
    ContentProblems problems;
    if (!own->IsFirstStart) {
        problems.emplace_back("a new user has started before");
    }
    for (const StatName stat : {StatName::Damage, StatName::Health}) {
        if (!(own->CharacterData.BaseStatsData.GetOr(stat) > 0)) {
            problems.push_back(fmt::format("the hero has no {}", engine::EnumName(stat)));
        }
    }
    return problems;
}

void RequireSound(const ContentProblems& problems, const std::string& fileName) {
    if (problems.empty()) {
        return;
    }
    constexpr std::size_t Shown = 3;
    std::string text = fmt::format("{} breaks {} rule(s) of the game: ", fileName, problems.size());
    for (std::size_t index = 0; index < std::min(Shown, problems.size()); ++index) {
        text += (index > 0 ? "; " : "") + problems[index];
    }
    throw engine::DataError(text + (problems.size() > Shown ? "; ..." : ""));
}

}  // namespace moraine
