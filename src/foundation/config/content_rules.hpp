#pragma once

#include <string>
#include <vector>

#include "foundation/config/abilities_model.hpp"
#include "foundation/config/cards_model.hpp"
#include "foundation/config/core_model.hpp"
#include "foundation/config/core_progression_model.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/config/mini_game_configs.hpp"
#include "foundation/config/upgrades_model.hpp"
#include "foundation/user/user_data_fwd.hpp"

namespace moraine {

// The rules of the game that a table must keep to be played: one line for each that it breaks, empty when
// it keeps them all. The content test holds the shipped tables to them, and a soft update's copy that breaks
// one gives way to the shipped table. Tables without rules of their own have no overload.
using ContentProblems = std::vector<std::string>;

ContentProblems ProblemsOf(const LocationsModel& table);
ContentProblems ProblemsOf(const CoreModel& table);
ContentProblems ProblemsOf(const CardsModel& table);
ContentProblems ProblemsOf(const AbilitiesModel& table);
ContentProblems ProblemsOf(const WheelOfFortuneConfig& table);
ContentProblems ProblemsOf(const LuckTreasureConfig& table);
ContentProblems ProblemsOf(const LuckyMerchantConfig& table);
ContentProblems ProblemsOf(const LudwigTreasureConfig& table);
ContentProblems ProblemsOf(const std::vector<UpgradeModel>& rows);
ContentProblems ProblemsOf(const std::vector<UpgradeRankModel>& rows);
ContentProblems ProblemsOf(const std::vector<CoreProgressionLevelModel>& rows);

// The template of a new user, "state.json": only the game's own user has rules.
ContentProblems ProblemsOfNewUser(const IUserData& user);

// Throws a data error that names the file and what it breaks, if it breaks anything.
void RequireSound(const ContentProblems& problems, const std::string& fileName);

// The rules of `T`, or none when it has no overload.
template <class T>
ContentProblems ProblemsOfAny(const T& table) {
    if constexpr (requires { ProblemsOf(table); }) {
        return ProblemsOf(table);
    } else {
        return {};
    }
}

}  // namespace moraine
