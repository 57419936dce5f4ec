#pragma once

#include <string>
#include <vector>

#include "foundation/config/abilities_model.hpp"
#include "foundation/config/cards_model.hpp"
#include "foundation/config/core_model.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/config/mini_game_configs.hpp"
#include "foundation/user/user_data_fwd.hpp"

namespace moraine {

// The rules that a table must keep to be played: one line for each that it breaks, empty when it keeps them
// all. They refuse only what would crash, hang, blank or stall the game or draw it wrong, so that a soft
// update may retune any amount, count or chance; a soft update's copy that breaks one gives way to the
// shipped table. Our own balance is the content test's to check. Tables without rules have no overload.
using ContentProblems = std::vector<std::string>;

// The longest that the game makes the player watch something that they cannot skip, in seconds of game time
// at the normal speed: a wheel's spin, a reel's, a skill's cast. The shipped ones last a few seconds; one of
// minutes reads as a frozen game.
constexpr double LongestWait = 30;

ContentProblems ProblemsOf(const LocationsModel& table);
ContentProblems ProblemsOf(const CoreModel& table);
ContentProblems ProblemsOf(const CardsModel& table);
ContentProblems ProblemsOf(const AbilitiesModel& table);
ContentProblems ProblemsOf(const WheelOfFortuneConfig& table);
ContentProblems ProblemsOf(const LuckyMerchantConfig& table);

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
