#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/container.hpp"
#include "engine/core/event.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/prefab.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/logger.hpp"
#include "presentation/views/view_ids.hpp"
#include "tutorial/model/tutorials_model.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class Canvas;
class Platform;
class SignalBus;
}  // namespace engine

namespace moraine {

class CameraManager;
class IAppsFlyerController;
class IExpansionController;
class IFacebookController;
class IInputController;
class IResourceManager;
class ISceneManager;
class IServerController;
class IUserController;
class IViewManager;
class LoaderController;
class SceneObjectFactory;
class SoundManager;
class StatisticActionsController;
class TutorialGUIHelper;
class TutorialViewController;
struct TutorialSignal;

// The tutorial engine: decides when a tutorial of the table "tutorials" starts, shows its steps one after
// the other, holds the player's input while a step wants it, and records the tutorials that have ended.
//
// Every step run carries a token; whatever a step left waiting (highlights, delays, time-outs, actions,
// handlers) checks it after each wait and ends quietly once another step or tutorial has taken over.
class TutorialController : public IOnSystemModelLoaded, public engine::IDisposable, public engine::Scope {
public:
    // The longest that a step holds the player's input while none of its targets can be pressed.
    static constexpr double OutOfReachPatience = 0.6;
    // The longest that a step holds the player's input while it offers nothing to press: no target with a
    // control, no tap, no clock. Well above the one such wait of the shipped table, the pin's walk at the
    // tutorial's pace: 6 cells at most (4.7 s), and the end of a lap on the way (2.8 s).
    static constexpr double HeldOverNothingPatience = 30;
    // The least that a step's bubble stays on screen when the game or the clock ends the step, so that it can
    // be read: the step waits for it, and holds the board meanwhile. A tap puts it away sooner.
    static constexpr double BubbleReadingSeconds = 2;

    TutorialController(IViewManager& viewManager, ISceneManager& sceneManager,
                       IResourceManager& resourceManager, IConfigsController& configsController,
                       LoaderController& loaderController, IServerController& serverController,
                       IUserController& userController, IInputController& inputController,
                       StatisticActionsController& statisticActionsController,
                       TutorialGUIHelper& tutorialGuiHelper, engine::Named<engine::Canvas, "UiCanvas"> canvas,
                       CameraManager& cameraManager, IAppsFlyerController& appsFlyerController,
                       IFacebookController& facebookController, SoundManager& soundManager,
                       IExpansionController& expansionController,
                       engine::All<ITutorialCustomConditionChecker> conditionCheckers,
                       engine::SignalBus& signalBus, ILogger<TutorialController>& logger,
                       engine::Platform& platform);
    ~TutorialController() override;

    void OnModelLoaded(const ISystemModel& systemModel) override;
    void Dispose() override;

    static bool IsTutorialActive();
    // Names match when they differ at most in the case of their first letter.
    static bool CompareString(std::string_view a, std::string_view b);

    const TutorialModel* CurrentTutorial() const { return _currentTutorial; }
    const Step* CurrentStep() const;
    int CurrentStepIndex() const { return _currentStepIndex; }
    bool Activated() const { return _activated; }
    // The current step ends on a tap anywhere, and the next one counts.
    bool WaitsForTap() const;

    void TryStartTutorial(const TutorialModel& tutorial);
    void StartTutorial(const TutorialModel& tutorial);
    void SetTutorialLocked(bool locked);
    void DeActivate(bool success);
    void StopTutorial() { DeActivate(false); }
    void Activate(bool disableInput);
    void SetInputActive(bool active, bool checkTutorialActive);
    void EnableInput();
    void UpdateInputState();
    bool CheckCondition(const StartCondition& condition);
    void ShowGameObjectInTutorial(const engine::Prefab& prefab);

    TutorialViewController* View() const { return _view.Get(); }

    engine::Event<> TutorialStart;
    engine::Event<> TutorialComplete;

    bool TutorialEnabled = true;

private:
    using Token = std::uint64_t;

    // Start-up and triggers.
    void Subscribe(bool ui, bool uiPanel, bool custom);
    void RebuildDictionary();
    void RemoveFromLive(const TutorialModel& tutorial);
    bool IsCompleted(const std::string& id) const;
    std::uint64_t PressesSoFar() const;
    bool WaitsForAnyPressToStartAgain(const TutorialModel& tutorial) const;
    template <class Condition>
    void CheckTutorialForType(StartConditionType kind, const std::function<bool(const Condition&)>& extraTest,
                              void (TutorialController::*action)(const TutorialModel&));
    void CheckTutorials();
    void OnWindowShowing(Window window);
    void OnWindowShown(Window window);
    void OnWindowHidden(Window window);
    void OnPanel(UiPanel panel, bool shown);
    void HoldInput(const TutorialModel& tutorial);
    void ReleaseHeldInput();
    engine::Task<> ReleaseUnlessShown(Window window);
    bool StillHolds(const TutorialModel& tutorial);
    void OnInternetState(bool online);

    // Steps.
    engine::Task<> ShowNextStep();
    engine::Task<> RunStep(Token token);
    void CompleteStep();
    void SubscribeCompletion(const Step& step, Token token);
    void StepEventCame(Token token, bool byTheGame = false);  // by itself, not of a press
    engine::Task<> EndOnceRead(Token token);
    bool BubbleBeingRead() const;
    static void HoldBoard(bool hold);
    class BubbleOnItsWay;
    engine::Task<> WatchTargets(const Step& step, Token token);
    bool TargetsOutOfReach(const Step& step) const;
    bool HoldsOverNothing() const;
    void NoteFound(const StepHighlight& highlight, engine::Node& element);
    template <class Id, class... Args>
    void CompleteOnName(engine::Event<Args...>& event, const Step& step, Token token);
    void CheckStepCanComplete(const Step& step) const;
    engine::Task<> ShowHighlight(std::shared_ptr<StepHighlight> highlight, int additionalDelay, Token token);
    engine::Task<> ShowBubble(std::shared_ptr<StepHighlight> highlight, engine::Vec2 position, float delay,
                              Token token);
    engine::Task<bool> SafeDelay(float delay, Token token);
    engine::Task<> TimeOutTutorial(float timeOut, Token token);
    engine::Task<> AddAfterTutorialArrow(AfterTutorialPointerConfig config);
    void ArmSoftTap();
    void handler_softDelegateClick();
    void SendStepStatistic(const char* action);
    void ClearStepResources() {}
    bool IsCurrent(Token token) const { return token == _token && _currentTutorial; }
    float BubbleDelay(const StepHighlight& highlight) const;

    IViewManager& _viewManager;
    ISceneManager& _sceneManager;
    IResourceManager& _resourceManager;
    IConfigsController& _configsController;
    LoaderController& _loaderController;
    IServerController& _serverController;
    IUserController& _userController;
    IInputController& _inputController;
    StatisticActionsController& _statisticActionsController;
    TutorialGUIHelper& _tutorialGuiHelper;
    engine::Canvas& _canvas;
    CameraManager& _cameraManager;
    IAppsFlyerController& _appsFlyerController;
    IFacebookController& _facebookController;
    SoundManager& _soundManager;
    IExpansionController& _expansionController;
    engine::All<ITutorialCustomConditionChecker> _conditionCheckers;
    engine::SignalBus& _signalBus;
    ILogger<TutorialController>& _logger;

    engine::Ref<TutorialViewController> _view;
    std::vector<TutorialModel> _tutorials;  // the usable part of the table
    const TutorialModel* _currentTutorial = nullptr;
    const TutorialModel* _queriedTutorial = nullptr;
    // Not offered again by the scans that their ends run, however deep those nest.
    std::vector<const TutorialModel*> _justFailed;
    int _endingDepth = 0;
    // A repeating tutorial starts again only once the player has pressed something since it ended: one that
    // holds the input and starts again at its own end, or two that hand over to each other, would otherwise
    // never leave the player a frame with the input free.
    std::map<const TutorialModel*, std::uint64_t> _pressesAtEnd;
    std::uint64_t _answeredTaps = 0;  // the taps that ended soft steps while the input was free
    int _currentStepIndex = 0;
    bool _activated = false;
    bool _startLocked = false;
    bool _inputMustBeActive = true;
    bool _readyToShowNextTutorial = false;
    bool _checkSoftTutor = false;
    std::int64_t _softArmedFrame = -1;
    Token _token = 0;
    Token _waitingOutDelay = 0;  // the step whose event, heard in its delay, completes it after
    Token _heardInDelay = 0;
    bool _actionRunning = false;
    // Of the current step: bubbles that are yet to show (searches aside), and when the last one showed.
    int _bubblesOnTheirWay = 0;
    std::optional<double> _bubbleShownAt;
    Token _readingToken = 0;  // the step that waits for its bubble to be read
    // The elements found for the current step's highlights that may take presses.
    struct FoundElement {
        const StepHighlight* Highlight = nullptr;
        engine::Ref<engine::Node> Element;
        bool Pressable = false;  // it holds a control
    };
    std::vector<FoundElement> _stepTargets;
    std::vector<const TutorialModel*> _liveTutorials;
    std::map<StartConditionType, std::vector<const TutorialModel*>> _liveTutorialsDictionary;
    std::optional<std::map<std::string, ITutorialCustomConditionChecker*, std::less<>>>
        _conditionCheckersDictionary;
    static constexpr const char* _arrowAnimationID = "afterTutorialArrowAnimation";

    engine::Scope _subscriptions;  // made at start-up
    engine::Scope _stepHandlers;   // of the current step
};

}  // namespace moraine
