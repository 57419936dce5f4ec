/*
 * Decides when a tutorial starts and puts the game back in order when it ends. At start-up the
 * usable tutorials are copied, indexed by kind of start condition and tied to window, panel, scene
 * and signal events. An event scans its kind in table order, and the first tutorial whose
 * condition passes becomes the current one and is handed to the step code. The end records it,
 * gives the input back and scans again, so one tutorial can lead straight into the next. One
 * tutorial is current at a time, and the lists and members refer to tutorials by their address in
 * the copied table.
 */
#include "tutorial/tutorial_controller.hpp"

#include <algorithm>

#include "analytics/external/i_apps_flyer_controller.hpp"
#include "analytics/external/i_facebook_controller.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/input/input_module.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "online/server/i_server_controller.hpp"
#include "presentation/input/input_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "tutorial/tutorial_activity.hpp"
#include "tutorial/tutorial_signals.hpp"
#include "tutorial/views/tutorial_view_controller.hpp"

namespace moraine {

// The preference is read here and not again, and a missing one counts as 1, so tutorials are on
// unless another number was stored. The services and the canvas are kept as references and must
// outlive the controller. No event is connected yet: that waits for OnModelLoaded.
TutorialController::TutorialController(
    IViewManager& viewManager, ISceneManager& sceneManager, IResourceManager& resourceManager,
    IConfigsController& configsController, LoaderController& loaderController,
    IServerController& serverController, IUserController& userController, IInputController& inputController,
    StatisticActionsController& statisticActionsController, TutorialGUIHelper& tutorialGuiHelper,
    engine::Named<engine::Canvas, "UiCanvas"> canvas, CameraManager& cameraManager,
    IAppsFlyerController& appsFlyerController, IFacebookController& facebookController,
    SoundManager& soundManager, IExpansionController& expansionController,
    engine::All<ITutorialCustomConditionChecker> conditionCheckers, engine::SignalBus& signalBus,
    ILogger<TutorialController>& logger, engine::Platform& platform)
    : TutorialEnabled(platform.Prefs().GetInt("TutorialEnabled", 1) == 1),
      _viewManager(viewManager),
      _sceneManager(sceneManager),
      _resourceManager(resourceManager),
      _configsController(configsController),
      _loaderController(loaderController),
      _serverController(serverController),
      _userController(userController),
      _inputController(inputController),
      _statisticActionsController(statisticActionsController),
      _tutorialGuiHelper(tutorialGuiHelper),
      _canvas(*canvas),
      _cameraManager(cameraManager),
      _appsFlyerController(appsFlyerController),
      _facebookController(facebookController),
      _soundManager(soundManager),
      _expansionController(expansionController),
      _conditionCheckers(std::move(conditionCheckers)),
      _signalBus(signalBus),
      _logger(logger) {}

// Both flags live in the shared activity object and not in the controller, so they would stay set
// after it is gone.
TutorialController::~TutorialController() {
    Cancel();
    TutorialActivity::Current().IsTutorialActive = false;
    HoldBoard(false);
}

bool TutorialController::IsTutorialActive() {
    return TutorialActivity::Current().IsTutorialActive;
}

bool TutorialController::CompareString(std::string_view a, std::string_view b) {
    return SameTutorialName(a, b);
}

// An index one past the last step gives null as well, and RunStep takes that as the end of the
// tutorial: with three steps, index 3 leads to DeActivate(true).
const Step* TutorialController::CurrentStep() const {
    if (!_currentTutorial || _currentStepIndex < 0 ||
        _currentStepIndex >= static_cast<int>(_currentTutorial->steps.size())) {
        return nullptr;
    }
    return &_currentTutorial->steps[_currentStepIndex];
}

// Without a user nothing counts as completed, so a tutorialCompleted requirement fails then and a
// tutorialNotCompleted one passes.
bool TutorialController::IsCompleted(const std::string& id) const {
    const IUserData* user = _userController.User();
    return user && std::ranges::count(user->CompletedTutorials, id) > 0;
}

std::uint64_t TutorialController::PressesSoFar() const {
    return engine::InputModule::Presses() + _answeredTaps;
}

// A repeating tutorial that ended at a count of 12 is held back while the count is still 12 and
// may start at 13. One that has not ended since the table was loaded has no entry and is not held
// back.
bool TutorialController::WaitsForAnyPressToStartAgain(const TutorialModel& tutorial) const {
    const auto ended = _pressesAtEnd.find(&tutorial);
    return ended != _pressesAtEnd.end() && ended->second == PressesSoFar();
}

// Start-up.

void TutorialController::OnModelLoaded(const ISystemModel& systemModel) {
    // A model can be loaded again, and without this the handlers of the earlier load would stay
    // connected beside the new ones and answer every event twice.
    Dispose();
    // The view is created on the first load and kept for later ones. Its stop event has to be
    // subscribed each time, because Dispose has just cancelled that subscription.
    if (!_view) {
        auto* view = _resourceManager.InstantiatePrefabByName<TutorialViewController>(
            "Tutorial", ResourceGroup::core, nullptr);
        if (!view) {
            throw std::runtime_error("No template Tutorial with a TutorialViewController in core");
        }
        _view = view;
    }
    _view->ImmediateStopTutorial.Subscribe(_subscriptions, [this] { StopTutorial(); });

    // A tutorial that could never start or never end is left out, so that a bad table cannot hold the game.
    _tutorials.clear();
    // The keys are addresses of the tutorials just cleared, so they mean nothing for the new
    // table.
    _pressesAtEnd.clear();
    if (systemModel.TutorialModel) {
        for (const TutorialModel& tutorial : systemModel.TutorialModel->Tutorials) {
            // The first fault found is the one logged. The id is what completion is recorded
            // under, and without a start condition no scan would ever come across the tutorial.
            const char* fault = tutorial.id.empty()                ? "it has no id"
                                : tutorial.steps.empty()           ? "it has no steps"
                                : tutorial.startConditions.empty() ? "it has no start conditions"
                                                                   : nullptr;
            if (fault) {
                _logger.LogWarn(fmt::format("Tutorial {} is left out: {}", tutorial.id, fault));
            } else {
                _tutorials.push_back(tutorial);
            }
        }
    }

    bool ui = false;
    bool uiPanel = false;
    bool custom = false;
    _liveTutorials.clear();
    // Addresses are taken in this second loop, once the vector has its final size. Taken while it
    // was still being filled, they would dangle as soon as a push_back moved the elements.
    for (const TutorialModel& tutorial : _tutorials) {
        if (IsCompleted(tutorial.id)) {
            continue;
        }
        _liveTutorials.push_back(&tutorial);
        // The flags note which kinds the live tutorials use, so that Subscribe connects no window,
        // panel or signal handlers for nothing. World conditions need no flag, as the scene
        // handlers are connected in any case.
        for (const auto& condition : tutorial.startConditions) {
            ui = ui || condition->type == StartConditionType::ui;
            uiPanel = uiPanel || condition->type == StartConditionType::uiPanel;
            custom = custom || condition->type == StartConditionType::custom;
        }
    }
    RebuildDictionary();
    Subscribe(ui, uiPanel, custom);
}

void TutorialController::RebuildDictionary() {
    _liveTutorialsDictionary.clear();
    // Every kind gets a list, even an empty one.
    for (const auto kind : {StartConditionType::world, StartConditionType::ui, StartConditionType::custom,
                            StartConditionType::uiPanel}) {
        _liveTutorialsDictionary[kind];
    }
    for (const TutorialModel* tutorial : _liveTutorials) {
        for (const auto& condition : tutorial->startConditions) {
            auto& set = _liveTutorialsDictionary[condition->type];
            // A tutorial with two ui conditions stands once in the ui list, and one with a ui and
            // a world condition stands in both lists. Table order is kept within a list and
            // decides which tutorial wins when several could start.
            if (std::ranges::count(set, tutorial) == 0) {
                set.push_back(tutorial);
            }
        }
    }
}

void TutorialController::Subscribe(bool ui, bool uiPanel, bool custom) {
    if (ui) {
        _viewManager.WindowShowing.Subscribe(_subscriptions,
                                             [this](Window window) { OnWindowShowing(window); });
        _viewManager.WindowShown.Subscribe(_subscriptions, [this](Window window) { OnWindowShown(window); });
        _viewManager.WindowHidden.Subscribe(_subscriptions,
                                            [this](Window window) { OnWindowHidden(window); });
    }
    // What the windows held back, once the last has gone and none waits.
    _viewManager.WindowsQueueCompleted.Subscribe(_subscriptions, [this] { CheckTutorials(); });
    if (uiPanel) {
        _viewManager.PanelShown.Subscribe(_subscriptions, [this](UiPanel panel) { OnPanel(panel, true); });
        _viewManager.PanelHidden.Subscribe(_subscriptions, [this](UiPanel panel) { OnPanel(panel, false); });
    }
    if (custom) {
        // The inner test borrows the signal by reference, which holds because the scan finishes
        // inside this handler.
        _signalBus.Subscribe<TutorialStartSignal>(_subscriptions, [this](const TutorialStartSignal& signal) {
            CheckTutorialForType<CustomEventStartCondition>(
                StartConditionType::custom,
                [&signal](const CustomEventStartCondition& condition) {
                    return CompareString(condition.eventName, signal.EventName);
                },
                &TutorialController::TryStartTutorial);
        });
    }
    _sceneManager.SceneShown.Subscribe(_subscriptions, [this](Scene scene) {
        if (scene != Scene::Core) {
            CheckTutorials();
        }
    });
    // This scan comes before the scene is shown and takes only conditions that ask for it with
    // enableInPreShow. Unlike CheckTutorials it does not look for open windows.
    _sceneManager.ScenePreShown.Subscribe(_subscriptions, [this](Scene scene) {
        if (scene != Scene::Core) {
            CheckTutorialForType<WorldStartCondition>(
                StartConditionType::world,
                [](const WorldStartCondition& condition) { return condition.enableInPreShow; },
                &TutorialController::TryStartTutorial);
        }
    });
    // The wanted input state is applied again once the loader has gone, and without a current
    // tutorial this does nothing.
    _loaderController.FullHidden.Subscribe(_subscriptions, [this] { UpdateInputState(); });
    _serverController.InternetStateChanged.Subscribe(_subscriptions,
                                                     [this](bool online) { OnInternetState(online); });
}

// The view and the tutorial lists stay, so OnModelLoaded can call this first and then build on
// what is left.
void TutorialController::Dispose() {
    _subscriptions.Cancel();
    _stepHandlers.Cancel();
    Cancel();
}

// Triggers.

template <class Condition>
void TutorialController::CheckTutorialForType(StartConditionType kind,
                                              const std::function<bool(const Condition&)>& extraTest,
                                              void (TutorialController::*action)(const TutorialModel&)) {
    // While a tutorial runs, no condition is tested and no action is called, so events that come
    // in the meantime are not remembered here.
    if (!TutorialEnabled || _currentTutorial) {
        return;
    }
    // The walk goes over a copy of the list, since an action can start a tutorial whose end calls
    // RemoveFromLive on the original.
    for (const auto snapshot = _liveTutorialsDictionary[kind]; const TutorialModel* tutorial : snapshot) {
        // Three reasons pass a tutorial over: it failed in the chain of endings now under way, it
        // is completed and does not repeat, or it repeats and nothing was pressed since it last
        // ended.
        if (std::ranges::count(_justFailed, tutorial) > 0 ||
            (IsCompleted(tutorial->id) && !tutorial->isRepeating) ||
            (tutorial->isRepeating && WaitsForAnyPressToStartAgain(*tutorial))) {
            continue;
        }
        // The conditions of one tutorial are alternatives, so one that fits is enough, while the
        // requirements inside a condition must all hold. The first fit ends the whole scan, even
        // if the action then only queues the tutorial.
        for (const auto& condition : tutorial->startConditions) {
            const auto* typed = dynamic_cast<const Condition*>(condition.get());
            if (typed && condition->type == kind && (!extraTest || extraTest(*typed)) &&
                CheckCondition(*typed)) {
                if (action) {
                    (this->*action)(*tutorial);
                }
                return;
            }
        }
    }
}

// Such a tutorial waits while a window is open, the questionnaire for one, and is looked for again when the
// last window closes: it would otherwise dim the window and point elsewhere.
void TutorialController::CheckTutorials() {
    if (_viewManager.IsShowingAnyWindow()) {
        return;
    }
    CheckTutorialForType<WorldStartCondition>(StartConditionType::world, nullptr,
                                              &TutorialController::TryStartTutorial);
}

namespace {

// Builds the test for a window or panel event. The condition must name the view and stand for the
// same side of it: when a window hides, closing is true and a condition with onClose false does
// not fit. Both values are captured by copy because the returned function outlives this call.
template <class Condition, class Id>
std::function<bool(const Condition&)> MatchesView(Id id, bool closing) {
    return [id, closing](const Condition& condition) {
        return condition.onClose == closing &&
               TutorialController::CompareString(condition.id, engine::EnumName(id));
    };
}

}  // namespace

// Two scans run here. The first holds the input for a tutorial that will start when the window is
// shown, and the second starts at once those marked preShow. If the second starts one,
// StartTutorial clears the ready flag and the hold passes to that tutorial.
void TutorialController::OnWindowShowing(Window window) {
    CheckTutorialForType<UiStartCondition>(
        StartConditionType::ui, MatchesView<UiStartCondition>(window, false), &TutorialController::HoldInput);
    if (_readyToShowNextTutorial) {
        ReleaseUnlessShown(window);
    }
    CheckTutorialForType<UiStartCondition>(
        StartConditionType::ui,
        [window](const UiStartCondition& condition) {
            return condition.preShow && CompareString(condition.id, engine::EnumName(window));
        },
        &TutorialController::TryStartTutorial);
}

void TutorialController::OnWindowShown(Window window) {
    CheckTutorialForType<UiStartCondition>(StartConditionType::ui,
                                           MatchesView<UiStartCondition>(window, false),
                                           &TutorialController::TryStartTutorial);
    // This has to follow the scan. If a tutorial has started, the call leaves the input alone; if
    // none has, or the lock put it in the queue, the input is freed.
    ReleaseHeldInput();
}

void TutorialController::OnWindowHidden(Window window) {
    CheckTutorialForType<UiStartCondition>(StartConditionType::ui,
                                           MatchesView<UiStartCondition>(window, true),
                                           &TutorialController::TryStartTutorial);
    // A window may also go away before its shown event, and then this gives back what
    // OnWindowShowing held.
    ReleaseHeldInput();
}

void TutorialController::OnPanel(UiPanel panel, bool shown) {
    if (_viewManager.IsShowingAnyWindow()) {
        return;
    }
    // The event is turned into the closing side here: a shown panel passes false and so fits
    // conditions without onClose.
    CheckTutorialForType<UiPanelStartCondition>(StartConditionType::uiPanel,
                                                MatchesView<UiPanelStartCondition>(panel, !shown),
                                                &TutorialController::TryStartTutorial);
}

// Nothing starts here. One highlight in any step that leaves the black screen on is enough to hold
// the input, and a tutorial without such a highlight leaves it free until the window is shown.
void TutorialController::HoldInput(const TutorialModel& tutorial) {
    for (const Step& step : tutorial.steps) {
        for (const auto& highlight : step.highlights) {
            if (!highlight->disableBlackScreen) {
                _readyToShowNextTutorial = true;
                // No tutorial is current yet, so the call must skip that check, or the input would
                // not be touched.
                SetInputActive(false, false);
                return;
            }
        }
    }
}

// A window that fails to show raises no event that would start its tutorial.
engine::Task<> TutorialController::ReleaseUnlessShown(Window window) {
    // The first look comes a frame later, not while the showing event is still being handled. The
    // wait then ends when the hold was released elsewhere, a tutorial has started or the window is
    // gone, and only in the last case is there something to release.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([this, window] {
        return !_readyToShowNextTutorial || _currentTutorial || !_viewManager.IsShowing(window);
    });
    ReleaseHeldInput();
}

// Input held for a window's tutorial that then did not start would never be given back.
void TutorialController::ReleaseHeldInput() {
    if (_readyToShowNextTutorial && !_currentTutorial) {
        _readyToShowNextTutorial = false;
        SetInputActive(true, false);
    }
}

void TutorialController::OnInternetState(bool online) {
    // Only the loss of the connection acts. Coming back online starts nothing by itself.
    if (!online && _currentTutorial && _currentTutorial->disableTutorialOnLostInternet) {
        DeActivate(false);
    }
}

// Each requirement that is filled in must hold and an unset one is skipped, so a condition with
// none set passes. The custom checker comes last and is asked only when everything before it has
// passed.
bool TutorialController::CheckCondition(const StartCondition& condition) {
    if (condition.tutorialNotCompleted && IsCompleted(*condition.tutorialNotCompleted)) {
        return false;
    }
    if (condition.tutorialCompleted && !IsCompleted(*condition.tutorialCompleted)) {
        return false;
    }
    if (condition.currentScene) {
        // A name that matches no scene becomes Scene::NONE instead of being ignored, so the
        // requirement still has to be met. The scene that is opening counts as well as the current
        // one, which lets a tutorial start while its scene is on the way in.
        const Scene scene = FindViewId<Scene>(*condition.currentScene).value_or(Scene::NONE);
        if (_sceneManager.CurrentScene() != scene && _sceneManager.OpeningScene() != scene) {
            return false;
        }
    }
    if (condition.loadedExpansions && !_expansionController.IsPacksDownloaded(*condition.loadedExpansions)) {
        return false;
    }
    // Zero or less means no limit. With a limit of 5, an install version of 5 passes and 6 fails;
    // without a user the limit is not applied.
    if (condition.maxInstallVersion > 0) {
        const IUserData* user = _userController.User();
        if (user && condition.maxInstallVersion < user->StatisticData.installVersion) {
            return false;
        }
    }
    if (condition.checkInternet && !_serverController.CheckInternet()) {
        return false;
    }
    if (condition.customStartCondition) {
        // The lookup by class name is built the first time a condition needs it.
        if (!_conditionCheckersDictionary) {
            _conditionCheckersDictionary.emplace();
            for (ITutorialCustomConditionChecker* checker : _conditionCheckers) {
                if (!_conditionCheckersDictionary->emplace(std::string(checker->ClassName()), checker)
                         .second) {
                    // The half-filled map is dropped before the throw, so a later call builds it
                    // again and meets the same error instead of searching an incomplete map.
                    _conditionCheckersDictionary.reset();
                    throw std::runtime_error("Two condition checkers are named " +
                                             std::string(checker->ClassName()));
                }
            }
        }
        const auto checker = _conditionCheckersDictionary->find(condition.customStartCondition->type);
        // A type that no checker carries counts as a condition that is not met.
        if (checker == _conditionCheckersDictionary->end() ||
            !checker->second->IsTutorialStartConditionTrue(condition.customStartCondition->param)) {
            return false;
        }
    }
    return true;
}

// Starting.

void TutorialController::TryStartTutorial(const TutorialModel& tutorial) {
    // While starts are locked, the first request is remembered and later ones are dropped until
    // the lock opens.
    if (!_startLocked) {
        StartTutorial(tutorial);
    } else if (!_queriedTutorial) {
        _queriedTutorial = &tutorial;
    }
}

void TutorialController::SetTutorialLocked(bool locked) {
    if (locked == _startLocked) {
        return;
    }
    _startLocked = locked;
    if (!locked && _queriedTutorial) {
        // The slot is emptied before the start, so the same request cannot be used twice.
        const TutorialModel& remembered = *std::exchange(_queriedTutorial, nullptr);
        // Time has passed since the request, so its condition is tested again before the start.
        if (StillHolds(remembered)) {
            StartTutorial(remembered);
        }
        ReleaseHeldInput();
    }
}

// Only panel conditions are looked at, so a queued tutorial without one is dropped when the lock
// opens. The first panel condition that passes and names a known panel decides by whether that
// panel is showing now; later ones are not tried.
bool TutorialController::StillHolds(const TutorialModel& tutorial) {
    for (const auto& condition : tutorial.startConditions) {
        const auto* panelCondition = dynamic_cast<const UiPanelStartCondition*>(condition.get());
        UiPanel panel{};
        if (panelCondition && CheckCondition(*condition) &&
            TryConvertJsonToUiElementName(panelCondition->id, panel)) {
            return _viewManager.IsShowing(panel);
        }
    }
    return false;
}

void TutorialController::StartTutorial(const TutorialModel& tutorial) {
    // The scan has made the same test, but this method is public and SetTutorialLocked calls it
    // without a scan.
    if (!TutorialEnabled || _currentTutorial) {
        return;
    }
    if (tutorial.disablePanelsBeforeTutorial) {
        _viewManager.HidePanels(true);
        _viewManager.SetShowPanels(true);
    }
    // The tutorial must be current before the input is touched below, because UpdateInputState
    // does nothing without one. Input held by HoldInput stays held, and from here its release is
    // up to the tutorial.
    _currentTutorial = &tutorial;
    TutorialActivity::Current().IsTutorialActive = true;
    _readyToShowNextTutorial = false;
    _currentStepIndex = 0;
    if (tutorial.disableInputOnStart) {
        _inputMustBeActive = false;
        UpdateInputState();
    }
    _logger.Log("Start tutorial: " + tutorial.id);
    ShowNextStep();
}

// Input.

void TutorialController::UpdateInputState() {
    // Without a tutorial the wish stays in _inputMustBeActive and is not passed on to the input
    // controller.
    if (_currentTutorial) {
        _inputController.SetInputEnabled(InputSource::Tutorial, _inputMustBeActive);
    }
}

void TutorialController::SetInputActive(bool active, bool checkTutorialActive) {
    _inputMustBeActive = active;
    if (checkTutorialActive) {
        UpdateInputState();
    } else {
        _inputController.SetInputEnabled(InputSource::Tutorial, active);
    }
}

void TutorialController::EnableInput() {
    _inputMustBeActive = true;
    UpdateInputState();
}

// Passing false does not switch the input on; it leaves it as the step before had it. The mark set
// here is what lets DeActivate do its work.
void TutorialController::Activate(bool disableInput) {
    if (disableInput) {
        _inputMustBeActive = false;
        UpdateInputState();
    }
    _activated = true;
    TutorialStart.Raise();
}

// Ending.

void TutorialController::RemoveFromLive(const TutorialModel& tutorial) {
    // Entries are matched by address. The tutorial itself stays in the table, so DeActivate can go
    // on using its pointer afterwards.
    std::erase(_liveTutorials, &tutorial);
    for (auto& [kind, set] : _liveTutorialsDictionary) {
        std::erase(set, &tutorial);
    }
}

// Success or failure, a non-repeating tutorial is recorded as completed. The listeners hear of the
// end even when nothing was activated, but the rest runs once per Activate, since the mark is
// cleared on the way.
void TutorialController::DeActivate(bool success) {
    TutorialComplete.Raise();
    if (!_activated) {
        return;
    }
    // Whatever the ended step still has waiting must not touch what comes next.
    ++_token;
    _stepHandlers.Cancel();
    HoldBoard(false);
    _view->SoftStepCallback(nullptr);
    _view->HideBlackScreen(0.3f);

    const TutorialModel* tutorial = _currentTutorial;
    if (tutorial) {
        if (!tutorial->isRepeating) {
            if (IUserData* user = _userController.User();
                user && std::ranges::count(user->CompletedTutorials, tutorial->id) == 0) {
                user->CompletedTutorials.push_back(tutorial->id);
            }
            _userController.SaveUserData(true, true);
            RemoveFromLive(*tutorial);
        } else {
            // A repeating tutorial is not written to the user data. The count must be noted before
            // the scan below, which could otherwise start the same tutorial again at once.
            _pressesAtEnd[tutorial] = PressesSoFar();
            // It leaves the live lists alone and not the user data, so the next OnModelLoaded can
            // bring it back.
            if (tutorial->oneInGameSession) {
                RemoveFromLive(*tutorial);
            }
        }
        if (tutorial->sendAdditionalStatisticEventsOnEnd) {
            // An exception here is logged and goes no further, or it would skip the rest of the
            // end and leave the input held and the tutorial current.
            try {
                _appsFlyerController.SendTutorialEndEvent();
                _facebookController.SendTutorialEnd();
            } catch (const std::exception& error) {
                _logger.LogError(error.what());
            }
        }
    }
    // This must happen while the tutorial is still current, as UpdateInputState does nothing
    // afterwards. Input already held for a coming window's tutorial is not freed.
    if (!_readyToShowNextTutorial) {
        _inputMustBeActive = true;
        UpdateInputState();
    }
    _view->Clear(0.3f);
    _activated = false;
    _checkSoftTutor = false;

    if (tutorial) {
        _logger.Log("End tutorial: " + tutorial->id);
        if (!success) {
            _logger.Log("Tutorial error: " + tutorial->id);
        }
        // After a success, a tutorial with only disablePanelsBeforeTutorial set leaves the panels
        // as they are; after a failure they are brought back.
        if (tutorial->enablePanelsBeforeTutorial || (tutorial->disablePanelsBeforeTutorial && !success)) {
            _viewManager.SetShowPanels(true);
            if (!_viewManager.IsShowingAnyWindow()) {
                _viewManager.UpdatePanelsForCurrentScene();
            }
        }
        if (success && tutorial->afterTutorialPointer) {
            AddAfterTutorialArrow(*tutorial->afterTutorialPointer);
        }
    }
    // The tutorial has to be cleared before the scan, which starts nothing while one is current.
    _currentTutorial = nullptr;
    TutorialActivity::Current().IsTutorialActive = false;
    // A tutorial that fails at once would otherwise start the next, which starts it again, and so on.
    if (!success && tutorial) {
        _justFailed.push_back(tutorial);
    }
    // The scan can start a tutorial that fails in turn and comes back in here. If A fails, its
    // scan starts B and B fails, the inner scan at depth 2 passes over both. The list is emptied
    // when the outermost end is back at 0.
    ++_endingDepth;
    CheckTutorials();
    if (--_endingDepth == 0) {
        _justFailed.clear();
    }
    // If the scan started nothing, input still held for a window's tutorial is given back here.
    ReleaseHeldInput();
}

void TutorialController::ShowGameObjectInTutorial(const engine::Prefab& prefab) {
    _view->ShowGameObjectInTutorial(prefab);
}

}  // namespace moraine
