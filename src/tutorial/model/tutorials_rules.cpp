/*
 * Checks a tutorials table and gathers its faults as text. `ProblemsOf` goes through the tutorials
 * in order and has the start conditions judged before the steps; both append to one list and
 * mostly carry on after a fault, so a single pass can report many. Exceeding a size limit cuts the
 * checks of that part short. `JudgeSteps` also carries from step to step whether the input is
 * held, and returns the seconds spent waiting by the clock, which `ProblemsOf` holds against
 * `LongestWait`.
 */
#include "tutorial/model/tutorials_rules.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/data/enum_names.hpp"
#include "presentation/resources/resource_group.hpp"
#include "presentation/views/view_ids.hpp"
#include "tutorial/tutorial_signals.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

using ConditionType = CompleteCondition::ConditionType;
using ActionType = TutorialStepAction::ActionType;

namespace {

// A window, panel or scene that there is: the empty ones of value 0 name none.
template <class Id>
bool Names(std::string_view text) {
    Id id{};
    return TryConvertJsonToUiElementName(text, id) && id != Id{};
}

bool NamesAView(std::string_view text) {
    return Names<UiPanel>(text) || Names<Window>(text) || Names<Scene>(text);
}

// What a wait of these seconds lasts: none when it is not above 0.
float Wait(float seconds) {
    // NaN fails the comparison and counts as 0, as negative values do. Infinity passes through and
    // makes the tutorial's sum infinite, which `ProblemsOf` reports.
    return seconds > 0 ? seconds : 0;
}

// Whether the action's target or parameter names something of its kind, for the kinds that use one.
bool ActsOnSomething(const TutorialStepAction& action) {
    switch (action.type) {
        case ActionType::closeWindow:
        case ActionType::openWindow:
            return Names<Window>(action.target);
        case ActionType::closePanel:
            return Names<UiPanel>(action.target);
        case ActionType::customAction:
            return NamesAView(action.target);
        case ActionType::showGameObject:
            // This kind needs both fields: `param` has to name a resource group, while `target`
            // only has to be non-empty, as its name is not looked up here.
            return FindViewId<ResourceGroup>(action.param).has_value() && !action.target.empty();
        case ActionType::disableInput:
        case ActionType::enableInput:
        case ActionType::hidePanels:
        case ActionType::setPanelsActive:
            return true;
    }
    return false;
}

// What is wrong with one highlight, or nothing.
std::optional<std::string> FaultOf(const StepHighlight& highlight) {
    if (const auto* gui = dynamic_cast<const GuiHighlight*>(&highlight)) {
        if (gui->target != "camera" && !NamesAView(gui->target)) {
            return fmt::format("points at \"{}\", which is no panel, window or scene", gui->target);
        }
    } else if (const auto* geometry = dynamic_cast<const GeometryHighlight*>(&highlight)) {
        // An empty element is accepted; only a name other than `TutorialStopCell` is a fault.
        if (!geometry->element.empty() && geometry->element != TutorialStopCell) {
            return fmt::format("points at the place \"{}\", which no scene has", geometry->element);
        }
    }
    return std::nullopt;
}

void JudgeStartConditions(const TutorialModel& tutorial, ContentProblems& problems) {
    const auto fault = [&](std::size_t index, std::string_view what) {
        problems.push_back(fmt::format("{} start condition {}: {}", tutorial.id, index, what));
    };
    // Skipped conditions are reported in place of an empty list, so a tutorial whose only
    // condition was of an unknown kind gets one message, not two.
    if (tutorial.unreadStartConditions > 0) {
        problems.push_back(fmt::format("{}: {} start condition(s) of a kind that the game has not",
                                       tutorial.id, tutorial.unreadStartConditions));
    } else if (tutorial.startConditions.empty()) {
        problems.push_back(fmt::format("{}: it has no start condition", tutorial.id));
    }
    // Too many conditions give one message and end the check, which keeps the problem list short
    // for an oversized table.
    if (tutorial.startConditions.size() > MostStartConditions) {
        problems.push_back(fmt::format("{}: {} start conditions, more than {}", tutorial.id,
                                       tutorial.startConditions.size(), MostStartConditions));
        return;
    }
    for (std::size_t index = 0; index < tutorial.startConditions.size(); ++index) {
        const StartCondition& condition = *tutorial.startConditions[index];
        // An absent scene is no fault. An unknown name and the name of `NONE` itself both end as
        // `NONE`, so one comparison catches both.
        if (condition.currentScene &&
            FindViewId<Scene>(*condition.currentScene).value_or(Scene::NONE) == Scene::NONE) {
            fault(index, fmt::format("\"{}\" is no scene", *condition.currentScene));
        }
        if (const auto* ui = dynamic_cast<const UiStartCondition*>(&condition);
            ui && !Names<Window>(ui->id)) {
            fault(index, fmt::format("\"{}\" is no window", ui->id));
        }
        if (const auto* panel = dynamic_cast<const UiPanelStartCondition*>(&condition);
            panel && !Names<UiPanel>(panel->id)) {
            fault(index, fmt::format("\"{}\" is no panel", panel->id));
        }
        if (const auto* custom = dynamic_cast<const CustomEventStartCondition*>(&condition);
            custom && custom->eventName.empty()) {
            fault(index, "it names no event");
        }
    }
}

// Whether the step waits for what only the player's press brings, though it holds the input, offers nothing
// to press and has no action that might bring it.
bool WaitsForAnEventThatOnlyAPressBrings(const Step& step, bool holdsInput) {
    // Any action at all clears the step, whatever its kind, because it might bring the event.
    // Other condition types are left to `CanCome`.
    if (!holdsInput || step.action || !step.completeCondition ||
        step.completeCondition->type != ConditionType::customEvent) {
        return false;
    }
    return !ComesWithoutAPress(step.completeCondition->target) &&
           std::ranges::none_of(step.highlights,
                                [](const auto& highlight) { return highlight && AsksForAPress(*highlight); });
}

// Whether the input is held once the step is shown, as the step runner holds it: from the tutorial's start
// when it says so, from the first dimmed step on, and as the steps' actions say.
bool HoldsInputOnceShown(const Step& step, bool heldBefore) {
    // The action is applied after the dimming and so wins over it: a step that dims the screen but
    // has `enableInput` leaves the input free, and the next step starts from false.
    bool held = heldBefore || DimsTheScreen(step);
    if (step.action && step.action->type == ActionType::disableInput) {
        held = true;
    } else if (step.action && step.action->type == ActionType::enableInput) {
        held = false;
    }
    return held;
}

// The steps' faults, and the seconds that they keep the player by the clock alone.
double JudgeSteps(const TutorialModel& tutorial, ContentProblems& problems) {
    // Worked sum for one step: a time-out of "3", a `stepDelay` of 0.5, an action delay of 1 and
    // highlight delays of 2 and 1 give 3 + 0.5 + 1 + 2 = 6.5 seconds. `animDelay` and the
    // highlights' search times are not part of it.
    double seconds = 0;
    bool holdsInput = tutorial.disableInputOnStart;
    for (std::size_t index = 0; index < tutorial.steps.size(); ++index) {
        const Step& step = tutorial.steps[index];
        const auto fault = [&](std::string_view what) {
            problems.push_back(fmt::format("{} step {}: {}", tutorial.id, index, what));
        };
        // This must run for every step, in order and before the `continue` further down, because
        // each result is the starting state of the next step.
        holdsInput = HoldsInputOnceShown(step, holdsInput);
        if (WaitsForAnEventThatOnlyAPressBrings(step, holdsInput)) {
            fault(fmt::format(
                "it holds the input over nothing to press and waits for \"{}\", which only a press "
                "brings",
                step.completeCondition->target));
        }
        if (!step.completeCondition) {
            fault("it has no complete condition");
        } else if (!CanCome(*step.completeCondition)) {
            fault(fmt::format("it waits for {} \"{}\", which never comes",
                              engine::EnumName(step.completeCondition->type),
                              step.completeCondition->target));
        } else if (step.completeCondition->type == ConditionType::timeOut) {
            // The dereference relies on the branch before it: `CanCome` has already turned away a
            // time-out whose target does not parse or is not finite.
            seconds += Wait(*TimeOutSeconds(step.completeCondition->target));
        }
        seconds += Wait(step.stepDelay);
        if (step.action) {
            if (!ActsOnSomething(*step.action)) {
                fault(fmt::format("its action {} acts on \"{}\" \"{}\", which the game has not",
                                  engine::EnumName(step.action->type), step.action->target,
                                  step.action->param));
            }
            seconds += Wait(step.action->delay);
        }
        if (step.unreadHighlights > 0) {
            fault(fmt::format("{} highlight(s) of a kind that the game has not", step.unreadHighlights));
        }
        // With too many highlights they are neither checked one by one nor timed, but the step's
        // other waits are already in the sum.
        if (step.highlights.size() > MostHighlights) {
            fault(fmt::format("{} highlights, more than {}", step.highlights.size(), MostHighlights));
            continue;
        }
        // The step's pointers, and the tap that ends it, wait for every highlight.
        float longest = 0;
        for (std::size_t place = 0; place < step.highlights.size(); ++place) {
            if (!step.highlights[place]) {
                fault(fmt::format("highlight {} is none", place));
            } else if (const auto what = FaultOf(*step.highlights[place])) {
                fault(fmt::format("highlight {} {}", place, *what));
            } else {
                // Highlights wait side by side, so only the longest delay counts: delays of 1, 2.5
                // and 0.5 add 2.5, not 4. A faulty highlight adds nothing.
                longest = std::max(longest, Wait(step.highlights[place]->delay));
            }
        }
        seconds += longest;
    }
    return seconds;
}

}  // namespace

std::optional<float> TimeOutSeconds(std::string_view target) {
    while (!target.empty() && target.front() == ' ') {
        target.remove_prefix(1);
    }
    while (!target.empty() && target.back() == ' ') {
        target.remove_suffix(1);
    }
    // `std::from_chars` does not accept a leading plus, so it is removed by hand.
    if (!target.empty() && target.front() == '+') {
        target.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(target.data(), target.data() + target.size(), value);
    // The comparison of `end` refuses trailing text, which `from_chars` would otherwise leave
    // unread without an error.
    if (target.empty() || error != std::errc() || end != target.data() + target.size()) {
        return std::nullopt;
    }
    return value;
}

bool CanCome(const CompleteCondition& condition) {
    const std::string& target = condition.target;
    switch (condition.type) {
        case ConditionType::openWindow:
        case ConditionType::closeWindow:
        case ConditionType::showWindow:
        case ConditionType::fullCloseWindow:
            return Names<Window>(target);
        case ConditionType::openPanel:
        case ConditionType::closePanel:
            return Names<UiPanel>(target);
        case ConditionType::hidingScene:
        case ConditionType::openScene:
            // The word "any" stands for whichever scene it is, so it passes without a lookup.
            return target == "any" || Names<Scene>(target);
        case ConditionType::customEvent:
            return !target.empty();
        case ConditionType::timeOut: {
            const std::optional<float> seconds = TimeOutSeconds(target);
            // The parser accepts "inf" and "nan", hence the test for a finite value. A negative
            // time passes, and `Wait` then counts it as 0.
            return seconds && std::isfinite(*seconds);
        }
        case ConditionType::soft:
        case ConditionType::startLoad:
            return true;
    }
    return false;
}

// One highlight with both disabling flags off is enough. Null entries are passed over, and a step
// without highlights does not dim.
bool DimsTheScreen(const Step& step) {
    return std::ranges::any_of(step.highlights, [](const auto& highlight) {
        return highlight && !highlight->disableBlackScreen && !highlight->disableVisualHighlight;
    });
}

// Only a GUI highlight can ask for a press; a geometry highlight gives false through the failed
// cast.
bool AsksForAPress(const StepHighlight& highlight) {
    const auto* gui = dynamic_cast<const GuiHighlight*>(&highlight);
    return gui && gui->target != "camera" && gui->interactable && !gui->disableBlackScreen;
}

float SearchSeconds(const GuiHighlight& highlight) {
    constexpr auto Longest = static_cast<float>(LongestWait);
    // Zero, a negative number and NaN all fail the comparison and get the longest wait, so the
    // result is above 0 and bounded as long as `LongestWait` is positive.
    return highlight.searchTimeout > 0 ? std::min(highlight.searchTimeout, Longest) : Longest;
}

ContentProblems ProblemsOf(const TutorialsModel& table) {
    ContentProblems problems;
    // An oversized table is answered with this single problem, and none of its tutorials are
    // looked at.
    if (table.Tutorials.size() > MostTutorials) {
        return {fmt::format("{} tutorials, more than {}", table.Tutorials.size(), MostTutorials)};
    }
    for (const TutorialModel& tutorial : table.Tutorials) {
        // A missing id does not stop the checks, so the tutorial's further messages begin with an
        // empty name.
        if (tutorial.id.empty()) {
            problems.emplace_back("a tutorial has no id");
        }
        JudgeStartConditions(tutorial, problems);
        if (tutorial.steps.empty()) {
            problems.push_back(fmt::format("{}: it has no steps", tutorial.id));
        } else if (tutorial.steps.size() > MostSteps) {
            problems.push_back(
                fmt::format("{}: {} steps, more than {}", tutorial.id, tutorial.steps.size(), MostSteps));
            // The steps of an overlong tutorial are not judged or timed; its start conditions
            // already have been.
            continue;
        }
        // The negated comparison would report NaN as well as a sum that is too large or infinite.
        if (const double seconds = JudgeSteps(tutorial, problems); !(seconds <= LongestWait)) {
            problems.push_back(fmt::format("{}: its steps wait {:.1f} s by the clock alone, more than {} s",
                                           tutorial.id, seconds, LongestWait));
        }
    }
    return problems;
}

}  // namespace moraine
