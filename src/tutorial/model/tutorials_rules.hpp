#pragma once

#include <optional>
#include <string_view>

#include "foundation/config/content_rules.hpp"
#include "tutorial/model/tutorials_model.hpp"

namespace moraine {

// The most that a tutorials table may hold: a tutorial of more steps than these, or a table of more
// tutorials, is no guide that a player would go through.
constexpr std::size_t MostTutorials = 100;
constexpr std::size_t MostSteps = 100;
constexpr std::size_t MostHighlights = 20;
constexpr std::size_t MostStartConditions = 20;

// The seconds of a time-out's `target`: "." as the decimal point, an optional sign, surrounding spaces.
std::optional<float> TimeOutSeconds(std::string_view target);

// Whether the event that completes a step of this condition can come at all: its target names a window,
// panel or scene of its kind, an event, or a time.
bool CanCome(const CompleteCondition& condition);

// Whether the step dims the screen, and so holds the input from then on.
bool DimsTheScreen(const Step& step);

// Whether the highlight asks the player to press what it shows.
bool AsksForAPress(const StepHighlight& highlight);

// How long a GUI highlight looks for its target: its `searchTimeout`, but never without end or longer than
// `LongestWait`, since the step's pointers and the tap that ends it wait for the search.
float SearchSeconds(const GuiHighlight& highlight);

// The rules of a tutorials table (content_rules.hpp): every tutorial can start and can be run through to its
// end. A kind, target, step or condition that the game does not have, a wait that could last for good, or
// waits by the clock alone that add up to more than `LongestWait` break them.
ContentProblems ProblemsOf(const TutorialsModel& table);

}  // namespace moraine
