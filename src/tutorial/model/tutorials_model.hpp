#pragma once

#include <memory>

#include "tutorial/model/start_condition.hpp"
#include "tutorial/model/step_highlight.hpp"

namespace moraine {

// The event that completes a step.
struct CompleteCondition {
    enum class ConditionType {
        soft,  // a tap anywhere
        openWindow,
        closeWindow,
        customEvent,
        closePanel,
        openPanel,
        timeOut,
        showWindow,
        startLoad,
        hidingScene,
        openScene,
        fullCloseWindow,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ConditionType, soft, openWindow, closeWindow, customEvent, closePanel,
                               openPanel, timeOut, showWindow, startLoad, hidingScene, openScene,
                               fullCloseWindow)

    ConditionType type = ConditionType::soft;
    std::string target;  // the name that the event must carry, or the seconds of a time-out
};
BOOST_DESCRIBE_STRUCT(CompleteCondition, (), (type, target))

// What a step does to the game when it is shown.
struct TutorialStepAction {
    enum class ActionType {
        closeWindow,
        openWindow,
        customAction,
        disableInput,
        enableInput,
        hidePanels,
        setPanelsActive,
        closePanel,
        showGameObject,
    };
    BOOST_DESCRIBE_NESTED_ENUM(ActionType, closeWindow, openWindow, customAction, disableInput, enableInput,
                               hidePanels, setPanelsActive, closePanel, showGameObject)

    ActionType type = ActionType::closeWindow;
    std::string target;
    std::string param;
    float delay = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStepAction, (), (type, target, param, delay))

struct Step {
    std::optional<CompleteCondition> completeCondition;
    std::optional<TutorialStepAction> action;
    std::vector<std::shared_ptr<StepHighlight>> highlights;
    bool showTapToContinue = false;
    float stepDelay = 0;
    float animDelay = 0.3f;

    int unreadHighlights = 0;  // items of `highlights` of a kind that the game has not, which are skipped
};
BOOST_DESCRIBE_STRUCT(Step, (),
                      (completeCondition, action, highlights, showTapToContinue, stepDelay, animDelay))

struct TutorialModel {
    std::string id;
    bool isRepeating = false;
    std::vector<Step> steps;
    std::vector<std::shared_ptr<StartCondition>> startConditions;  // any one of them starts it
    bool disablePanelsBeforeTutorial = false;
    bool enablePanelsBeforeTutorial = false;  // at its end, despite the name
    bool oneInGameSession = false;
    bool disableInputOnStart = false;
    bool disableTutorialOnLostInternet = false;
    std::optional<AfterTutorialPointerConfig> afterTutorialPointer;
    bool sendAdditionalStatisticEventsOnEnd = false;

    int unreadStartConditions = 0;  // items of `startConditions` of a kind that the game has not, skipped
};
BOOST_DESCRIBE_STRUCT(TutorialModel, (),
                      (id, isRepeating, steps, startConditions, disablePanelsBeforeTutorial,
                       enablePanelsBeforeTutorial, oneInGameSession, disableInputOnStart,
                       disableTutorialOnLostInternet, afterTutorialPointer,
                       sendAdditionalStatisticEventsOnEnd))

// The table "tutorials" (docs/tutorial.md). Tutorials are tried in its order.
struct TutorialsModel {
    std::vector<TutorialModel> Tutorials;
};
BOOST_DESCRIBE_STRUCT(TutorialsModel, (), (Tutorials))

}  // namespace moraine
