#include "foundation/config/content_rules.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>

#include <fmt/format.h>

#include "engine/data/enum_names.hpp"
#include "engine/data/json.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/battle/abilities/cards_ability_util.hpp"
#include "game/battle/model/time_config.hpp"

namespace moraine {
ContentProblems ProblemsOf(const LocationsModel& table) {
    ContentProblems problems;
    const auto& locations = table.Locations;
    // The save keeps a place by its number, and a level file is named after it.
    if (locations.empty()) {
        problems.emplace_back("there is no location");
    }
    for (int index = 0; index < std::ssize(locations); ++index) {
        if (locations[index].Index != index) {
            problems.push_back(fmt::format("location {} has the number {}", index, locations[index].Index));
        }
    }
    return problems;
}

namespace {

// The longest that the fight waits for a skill to end, at the normal speed.
double LongestCast(const AbilitiesModel& table) {
    double longest = 0;
    for (const auto& ability : table.Abilities) {
        if (ability->UseType == AbilityUseType::Active) {
            longest = std::max<double>(longest, ability->Duration);
        }
    }
    return longest;
}

}  // namespace

ContentProblems ProblemsOf(const CoreModel& table, const AbilitiesModel& abilities) {
    ContentProblems problems;
    // Time would stand still, run backwards or leave the numbers.
    for (const float speed : table.GameSpeedMultipliers) {
        if (!(speed > 0 && std::isfinite(speed))) {
            problems.push_back(fmt::format("the game speed {} is not above 0", speed));
        }
    }
    if (!problems.empty() || table.GameSpeedMultipliers.empty()) {
        return problems;
    }
    // The player may choose the slowest speed, and cannot skip a turn of a fight, which the turn counter
    // shows. A turn outlasts every one step of a fight (a pause, a run, a cast) at any speed.
    const float slowest = std::ranges::min(table.GameSpeedMultipliers);
    if (const double turn = TimeConfig::TurnSeconds(slowest, LongestCast(abilities));
        !(turn <= LongestWait)) {
        problems.push_back(
            fmt::format("at the game speed {} a turn of a fight lasts {:.3g} s, more than {} s", slowest,
                        turn, LongestWait));
    }
    return problems;
}

ContentProblems ProblemsOf(const CardsModel& table) {
    ContentProblems problems;
    std::set<int> ids;
    for (const CardModel& card : table.Cards) {
        const auto fault = [&](std::string_view what) {
            problems.push_back(fmt::format("card {}: {}", card.Id, what));
        };
        // The hero is given the card of the chosen one's id.
        if (!ids.insert(card.Id).second) {
            fault("its id is taken");
        }
        // A skill acts through its ability, when its condition comes.
        if (card.Type == CardType::Skill) {
            if (CardsAbilityUtil::CardAbilityConverter(card.Name) == AbilityType::None) {
                fault("it is a skill card with no ability");
            }
            if (card.Condition == CardCondition::Base) {
                fault("it is a skill card with no condition");
            }
        }
    }
    return problems;
}

ContentProblems ProblemsOf(const AbilitiesModel& table) {
    ContentProblems problems;
    std::set<AbilityType> types;
    for (const auto& ability : table.Abilities) {
        const std::string name = engine::EnumName(ability->Type);
        if (!types.insert(ability->Type).second) {
            problems.push_back(fmt::format("two abilities of the type {}", name));
        }
        // The fight waits for an active skill to end.
        if (ability->UseType == AbilityUseType::Active && ability->Duration > LongestWait) {
            problems.push_back(fmt::format("the ability {} lasts {} s, more than {} s", name,
                                           ability->Duration, LongestWait));
        }
    }
    for (const AbilityType type : engine::EnumValues<AbilityType>()) {
        if (type != AbilityType::None && !types.contains(type)) {
            problems.push_back(
                fmt::format("there is no ability {} for its skill card", engine::EnumName(type)));
        }
    }
    return problems;
}

ContentProblems ProblemsOf(const AbilitiesModel& table, const CoreModel& core) {
    ContentProblems problems = ProblemsOf(table);
    std::ranges::move(ProblemsOf(core, table), std::back_inserter(problems));
    return problems;
}

ContentProblems ProblemsOf(const WheelOfFortuneConfig& table) {
    ContentProblems problems;
    // Fewer than no turns would stop the light short of the card that is given.
    if (Checked::Truncate(table.NumOfCircles) < 0) {
        problems.emplace_back("the light turns less than no times");
    }
    // The longest spin is the one to the last cell.
    constexpr int Last = WheelOfFortuneConfig::Cells - 1;
    if (const double seconds = table.SpinSeconds(WheelOfFortuneConfig::Cells, Last, LongestWait);
        seconds > LongestWait) {
        problems.push_back(fmt::format("a spin lasts more than {} s", LongestWait));
    }
    return problems;
}

ContentProblems ProblemsOf(const LuckyMerchantConfig& table) {
    if (!(table.ReelSpinSeconds() <= LongestWait)) {
        return {fmt::format("a reel turns for {} s, more than {} s", table.ReelSpinSeconds(), LongestWait)};
    }
    return {};
}

ContentProblems ProblemsOf(const std::shared_ptr<TutorialsModel>& table) {
    return table ? ProblemsOf(*table) : ContentProblems{};
}

ContentProblems ProblemsOfNewUser(const IUserData& user) {
    const auto* own = dynamic_cast<const MoraineUserData*>(&user);
    if (!own) {
        return {};
    }
    ContentProblems problems;
    // A hero born without damage or health cannot win a fight, and the cards raise them by shares.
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
