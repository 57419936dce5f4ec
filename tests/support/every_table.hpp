#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "foundation/config/content_rules.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "tutorial/model/tutorials_rules.hpp"

namespace moraine::test {

// The rules of `T` (content_rules.hpp), judged with the tables or files `given` that it is played with, or
// none when it has no such overload, as the configuration judges a soft update's copy.
template <class T, class... Given>
ContentProblems ProblemsOfAny(const T& table, const Given&... given) {
    if constexpr (HasRules<T, Given...>) {
        return ProblemsOf(table, given...);
    } else {
        return {};
    }
}

// What `judge` finds in each table of the configuration, given the tables that it is played with (as the
// configuration judges it), every line led by the table's name.
template <class Judge>
ContentProblems OfEveryTable(const MoraineSystemModel& model, const Judge& judge) {
    ContentProblems problems;
    const auto add = [&](std::string_view name, const auto& table, const auto&... given) {
        for (const std::string& problem : judge(table, given...)) {
            problems.push_back(fmt::format("{}: {}", name, problem));
        }
    };
    add("locations", model.LocationsModel);
    add("core_model", model.CoreModel, model.AbilitiesModel);
    add("cards", model.CardsModel);
    add("abilities", model.AbilitiesModel);
    add("wheel_of_fortune", model.WheelOfFortuneConfig);
    add("luck_treasure", model.LuckTreasureConfig);
    add("lucky_merchant", model.LuckyMerchantConfig);
    add("ludwig_treasure", model.LudwigTreasureConfig);
    add("upgrades", model.UpgradesModel.Upgrades);
    add("rank_ups", model.UpgradesModel.Ranks);
    add("core_progression", model.CoreProgressionModel.Levels);
    if (model.TutorialModel) {
        add("tutorials", *model.TutorialModel);
    }
    return problems;
}

}  // namespace moraine::test
