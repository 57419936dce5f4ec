#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/abilities_model.hpp"
#include "foundation/config/cards_model.hpp"
#include "foundation/config/core_model.hpp"
#include "foundation/config/locations_model.hpp"
#include "foundation/config/mini_game_configs.hpp"
#include "foundation/user/user_data_fwd.hpp"

namespace moraine {

struct TutorialsModel;

// The rules that a table must keep to be played: one line for each that it breaks, empty when it keeps them
// all. They refuse only what would crash, hang, blank or stall the game or draw it wrong, so that a soft
// update may retune any amount, count or chance; a soft update's copy that breaks one gives way to the
// shipped table. Our own balance is the content test's to check. Tables without rules have no overload.
using ContentProblems = std::vector<std::string>;

// The longest that the game makes the player watch something that they cannot skip, in seconds: a wheel's
// spin or a reel's, which keep their pace at any game speed, or a turn of a fight in its usual course (its
// moves, pauses and one cast of the longest skill, as `TimeConfig::TurnSeconds` reckons it), which takes
// longer at a slower speed. The shipped ones last a few seconds; one of minutes reads as a frozen game. The
// speeds of the core table and the casts of the abilities table are judged together, at the slowest speed,
// since either may come from a soft update and the other be shipped. What lengthens a turn beyond its usual
// course (a combo, a counter-attack, a second skill) is not bounded.
constexpr double LongestWait = 30;

ContentProblems ProblemsOf(const LocationsModel& table);
ContentProblems ProblemsOf(const CoreModel& table, const AbilitiesModel& abilities);
ContentProblems ProblemsOf(const CardsModel& table);
ContentProblems ProblemsOf(const AbilitiesModel& table);
// Its own rules, and the core table's with it: an update's casts may be played with the shipped speeds.
ContentProblems ProblemsOf(const AbilitiesModel& table, const CoreModel& core);
ContentProblems ProblemsOf(const WheelOfFortuneConfig& table);
ContentProblems ProblemsOf(const LuckyMerchantConfig& table);
// Kept beside the tutorial's records (tutorial/model/tutorials_rules.hpp), as the tutorial's reader is.
ContentProblems ProblemsOf(const TutorialsModel& table);
// As the configuration holds it.
ContentProblems ProblemsOf(const std::shared_ptr<TutorialsModel>& table);

// The template of a new user, "state.json": only the game's own user has rules.
ContentProblems ProblemsOfNewUser(const IUserData& user);

// Throws a data error that names the file and what it breaks, if it breaks anything.
void RequireSound(const ContentProblems& problems, const std::string& fileName);

// Whether `T` has rules, judged with the tables or files `Given` that it is played with (a field file with
// its level file, the core table with the abilities).
template <class T, class... Given>
concept HasRules = requires(const T& table, const Given&... given) { ProblemsOf(table, given...); };

}  // namespace moraine
