#include "engine/core/time.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/pointer.hpp"
#include "engine/ui/reach.hpp"
#include "engine/ui/selectable.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "tutorial/model/tutorials_rules.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace moraine {

using ConditionType = CompleteCondition::ConditionType;

namespace {

constexpr float LookEvery = 0.1f;  // seconds

}  // namespace

// Whatever the table says, a step that holds the player's input lets it go in time: once none of the targets
// that it asks the player to press can be pressed for a while (gone, covered by a window, hidden, never
// shown), once it has offered nothing to press for `HeldOverNothingPatience` (it waits for what may never
// come), or once that long has passed since the player pressed what it lets through without its event
// coming (a target that cannot bring it), it gives up. A tap or the clock ends soft and time-out steps.
engine::Task<> TutorialController::WatchTargets(const Step& step, Token token) {
    const ConditionType type = step.completeCondition->type;
    if (type == ConditionType::soft || type == ConditionType::timeOut) {
        co_return;
    }
    const bool asksForAPress =
        std::ranges::any_of(step.highlights, [](const auto& highlight) { return AsksForAPress(*highlight); });
    std::optional<double> outOfReachSince;
    std::optional<double> heldSince;
    // While the step holds the input, only what it lets through takes presses.
    std::uint64_t presses = engine::InputModule::Presses();
    std::optional<double> pressedInVainSince;
    const auto giveUp = [this](std::string_view why) {
        _logger.LogWarn(
            fmt::format("Tutorial {} step {} gives up: {}", _currentTutorial->id, _currentStepIndex, why));
        DeActivate(false);
    };
    while (true) {
        co_await engine::DelayUnscaled(LookEvery);
        if (!IsCurrent(token) || !_activated) {
            co_return;
        }
        const double now = engine::Time::UnscaledNow();
        const std::uint64_t pressesNow = engine::InputModule::Presses();
        if (_inputMustBeActive) {
            pressedInVainSince.reset();
        } else if (pressesNow != presses && !pressedInVainSince) {
            pressedInVainSince = now;
        }
        presses = pressesNow;
        if (!HoldsOverNothing()) {
            heldSince.reset();
        } else if (!heldSince) {
            heldSince = now;
        }
        const bool heldTooLong = heldSince && now - *heldSince >= HeldOverNothingPatience;
        const bool pressedTooLong =
            pressedInVainSince && now - *pressedInVainSince >= HeldOverNothingPatience;
        if (heldTooLong || pressedTooLong) {
            // Nor does it come back in this session to hold the player again, repeating or not.
            RemoveFromLive(*_currentTutorial);
            giveUp(heldTooLong ? "it holds the input over nothing to press"
                               : "what it lets through was pressed and did not bring its event");
            co_return;
        }
        if (!asksForAPress || !TargetsOutOfReach(step)) {
            outOfReachSince.reset();
        } else if (!outOfReachSince) {
            outOfReachSince = now;
        } else if (now - *outOfReachSince >= OutOfReachPatience) {
            giveUp("nothing that it points at can be pressed");
            co_return;
        }
    }
}

void TutorialController::NoteFound(const StepHighlight& highlight, engine::Node& element) {
    const bool pressable = !element.GetComponentsInChildren<engine::Selectable>(true).empty() ||
                           !element.GetComponentsInChildren<engine::IPointerDownHandler>(true).empty() ||
                           !element.GetComponentsInChildren<engine::IPointerClickHandler>(true).empty();
    _stepTargets.push_back({&highlight, element, pressable});
}

// Held, with no target found that holds a control and asks for a press. The time that the step's action takes
// counts too: the player is held through it.
bool TutorialController::HoldsOverNothing() const {
    return !_inputMustBeActive && std::ranges::none_of(_stepTargets, [](const FoundElement& target) {
        return target.Pressable && AsksForAPress(*target.Highlight);
    });
}

// Out of reach when some target is, and none that holds a control can be pressed. A target that shows no
// control (a panel that a step only points at) counts for nothing.
bool TutorialController::TargetsOutOfReach(const Step& step) const {
    if (_inputMustBeActive || _actionRunning) {
        return false;
    }
    bool outOfReach = false;
    for (const auto& highlight : step.highlights) {
        if (!AsksForAPress(*highlight)) {
            continue;
        }
        const auto found = std::ranges::find(_stepTargets, highlight.get(), &FoundElement::Highlight);
        if (found != _stepTargets.end()) {
            if (found->Pressable && found->Element && engine::CanReach(*found->Element)) {
                return false;
            }
            outOfReach = outOfReach || found->Pressable;
            continue;
        }
        // Still looked for: a view on its way in is given the time that it takes.
        const std::string& target = static_cast<const GuiHighlight&>(*highlight).target;
        const BaseUIController* coming = nullptr;
        if (UiPanel panel{}; TryConvertJsonToUiElementName(target, panel)) {
            coming = _viewManager.Get(panel);
        } else if (Window window{}; TryConvertJsonToUiElementName(target, window)) {
            coming = _viewManager.Get(window);
        }
        if (coming && !coming->Shown()) {
            return false;
        }
        outOfReach = true;
    }
    return outOfReach;
}

}  // namespace moraine
