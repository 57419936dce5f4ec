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

// The longest that the game makes the player watch something that they cannot skip, in seconds: a wheel's
// spin or a reel's, which keep their pace at any game speed, or a turn of a fight (its moves, pauses and a
// skill's cast), which takes longer at a slower speed. The shipped ones last a few seconds; one of minutes
// reads as a frozen game. A cast is judged by the abilities table at the normal speed, the slowest that we
// ship; the speeds of the core table are judged with the casts that they are played with, at the slowest of
// them.
constexpr double LongestWait = 30;

ContentProblems ProblemsOf(const LocationsModel& table);
ContentProblems ProblemsOf(const CoreModel& table, const AbilitiesModel& abilities);
ContentProblems ProblemsOf(const CardsModel& table);
ContentProblems ProblemsOf(const AbilitiesModel& table);
ContentProblems ProblemsOf(const WheelOfFortuneConfig& table);
ContentProblems ProblemsOf(const LuckyMerchantConfig& table);

// The template of a new user, "state.json": only the game's own user has rules.
ContentProblems ProblemsOfNewUser(const IUserData& user);

// Throws a data error that names the file and what it breaks, if it breaks anything.
void RequireSound(const ContentProblems& problems, const std::string& fileName);

// The rules of `T`, judged with the tables or files `given` that it is played with (a field file with its
// level file, the core table with the abilities), or none when it has no such overload.
template <class T, class... Given>
ContentProblems ProblemsOfAny(const T& table, const Given&... given) {
    if constexpr (requires { ProblemsOf(table, given...); }) {
        return ProblemsOf(table, given...);
    } else {
        return {};
    }
}

}  // namespace moraine
