/*
 * Turns a change of the hero's stats into texts and amounts, leaving out the entries that are
 * zero.
 */
#include "game/board/level/change_stats_model.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/data/number_text.hpp"

namespace moraine {

// The limit is about 1.1e-44, so in practice anything but zero is present, negative values
// included.
bool ChangeStatsModel::IsPresent(float percent) {
    return std::abs(percent) >= 8 * std::numeric_limits<float>::denorm_min();
}

std::vector<std::string> ChangeStatsModel::GetStatsStrings() const {
    std::vector<std::string> texts;
    // The prefix is added only above zero, and `Hp` has none: Damage 10 and Hp 25 give "+10%" and
    // "25%".
    const auto add = [&texts](float percent, std::string_view plus) {
        if (IsPresent(percent)) {
            texts.push_back(fmt::format("{}{}%", percent > 0 ? plus : "", engine::FloatText(percent)));
        }
    };
    add(Damage, "+");
    add(Hp, "");
    add(MaxHp, "+");
    add(Protection, "+");
    return texts;
}

// One percentage left at zero is enough to make this false; Gold and Exp aren't considered.
bool ChangeStatsModel::IsAllNegativeStats() const {
    return std::ranges::all_of(std::array{Damage, Hp, MaxHp, Protection},
                               [](float percent) { return IsPresent(percent) && percent < 0; });
}

StatChanges ChangeStatsModel::GetStatsDictionary() const {
    const StatChanges all{
        {"Damage", Damage}, {"Hp", Hp}, {"Protection", Protection}, {"Gold", static_cast<float>(Gold)}};
    StatChanges present;
    // An absent entry gets no key at all, so callers must not expect every name.
    for (const auto& [name, value] : all) {
        if (IsPresent(value)) {
            present.Add(name, value);
        }
    }
    return present;
}

std::string ChangeStatsModel::ToString() const {
    std::string text;
    for (const auto& [name, percent] :
         StatChanges{{"Damage", Damage}, {"MaxHp", MaxHp}, {"Protection", Protection}, {"Hp", Hp}}) {
        if (IsPresent(percent)) {
            text += fmt::format("{}: {} ", name, engine::FloatText(percent));
        }
    }
    if (Exp != 0) {
        text += fmt::format("Exp: {} ", Exp);
    }
    if (Gold != 0) {
        text += fmt::format("Gold: {}", Gold);
    }
    return text;
}

}  // namespace moraine
