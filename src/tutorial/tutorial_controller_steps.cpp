/*
 * Runs the steps of the current tutorial one after another as coroutines. ShowNextStep takes a new
 * token, and RunStep waits out the delay, listens for the event that completes the step, and puts
 * highlights, bubbles and pointers on the view. A tap, an event or a time-out leads to
 * CompleteStep, which raises the index and calls ShowNextStep again; an index past the last step
 * ends the tutorial as a success. A changed token is what stops the waits of an old step, so code
 * that goes on after a wait has to compare it before touching shared state.
 */
#include "analytics/statistic_actions_controller.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "tutorial/model/tutorials_rules.hpp"
#include "tutorial/tutorial_activity.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "tutorial/tutorial_gui_helper.hpp"
#include "tutorial/tutorial_signals.hpp"
#include "tutorial/views/arrow_presenter.hpp"
#include "tutorial/views/autohide_arrow_presenter.hpp"
#include "tutorial/views/tutorial_view_controller.hpp"

namespace moraine {

using ConditionType = CompleteCondition::ConditionType;
using engine::Vec2;

namespace {

// A free function, so that the hide goes on whoever asked for it.
engine::Task<> HideThenDestroy(engine::Ref<ArrowPresenter> arrow) {
    co_await arrow->HideArrow();
    // The arrow can be destroyed while it is hiding, so the reference is tested again after the
    // wait.
    if (arrow) {
        arrow->GetNode().Destroy();
    }
}

}  // namespace

// Counts a bubble of the current step as coming, from its highlight's start to its showing.
class TutorialController::BubbleOnItsWay {
public:
    // With counts false the object does nothing, so a highlight without a bubble can create one
    // too.
    BubbleOnItsWay(TutorialController& controller, Token token, bool counts)
        : _controller(controller), _token(token), _counts(counts) {
        if (_counts) {
            ++_controller._bubblesOnTheirWay;
        }
    }
    // A copy would subtract a second time for a single addition.
    BubbleOnItsWay(const BubbleOnItsWay&) = delete;
    BubbleOnItsWay& operator=(const BubbleOnItsWay&) = delete;
    ~BubbleOnItsWay() { Drop(); }

    void Drop() {
        // The exchange lets an early Drop and the destructor subtract once between them. The token
        // test protects the next step: RunStep has set the count to 0 for it, and a late object of
        // the old step would take it to -1.
        if (std::exchange(_counts, false) && _controller._token == _token) {
            --_controller._bubblesOnTheirWay;
        }
    }

private:
    TutorialController& _controller;
    Token _token;
    bool _counts;
};

// The index counts from 0, so the third step of a tutorial with id "intro" is sent as "intro_2". A
// tutorial must be current, since its id is read without a test.
void TutorialController::SendStepStatistic(const char* action) {
    _statisticActionsController.SendActionsEvent(
        {.name1 = "tutorial",
         .actionType = action,
         .str1 = fmt::format("{}_{}", _currentTutorial->id, _currentStepIndex)});
}

engine::Task<> TutorialController::ShowNextStep() {
    const Token token = ++_token;
    try {
        co_await RunStep(token);
    } catch (const std::exception& error) {
        // An error from a step that has already been replaced is dropped, since ending the
        // tutorial for it would stop the step that runs now.
        if (IsCurrent(token)) {
            _logger.LogError(error.what());
            DeActivate(false);
        }
    }
}

engine::Task<> TutorialController::RunStep(Token token) {
    _logger.Log(fmt::format("Tutorial step: {}", _currentStepIndex));
    const Step* step = CurrentStep();
    // What belongs to one step is reset before the first wait, so nothing started for this step
    // sees values of the last.
    _stepTargets.clear();
    _actionRunning = false;
    _bubblesOnTheirWay = 0;
    _bubbleShownAt.reset();
    bool listening = false;
    if (step) {
        SendStepStatistic("start");
        _view->Clear(0);
        if (step->stepDelay > 0) {
            // What the player does meanwhile must not be lost: a step waiting for it would wait for good.
            listening = step->completeCondition && CanCome(*step->completeCondition);
            // A condition that cannot come is not subscribed here; CheckStepCanComplete reports it
            // after the delay.
            if (listening) {
                // Set before subscribing, so that an event during the delay is noted in
                // _heardInDelay and does not complete the step in the middle of the wait.
                _waitingOutDelay = token;
                SubscribeCompletion(*step, token);
            }
            co_await engine::Delay(step->stepDelay);
            if (!IsCurrent(token)) {
                co_return;
            }
            _waitingOutDelay = 0;
        }
        _view->SoftStepCallback([this] { handler_softDelegateClick(); });
    }
    if (!step) {
        // The tutorial ends a frame after its last step, unless something else has taken over by
        // then.
        co_await engine::NextFrame();
        if (token == _token) {
            DeActivate(true);
        }
        co_return;
    }

    const bool needBlack = DimsTheScreen(*step);
    // The event came during the delay, so the step is passed over without showing anything.
    // Activate is still needed: if this was the last step, DeActivate would otherwise return early
    // and the tutorial would stay current.
    if (_heardInDelay == token) {
        Activate(false);
        CompleteStep();
        co_return;
    }
    // The condition is tested for null here because the check that demands one comes later.
    HoldBoard(step->completeCondition && step->completeCondition->type == ConditionType::soft);
    // This must come before the check below. Its exception ends the tutorial through DeActivate,
    // which does its work only after an Activate.
    Activate(needBlack);
    // A step that cannot complete would hold the player for good.
    CheckStepCanComplete(*step);
    // A step with a delay may have subscribed already, and a second handler would hear the same
    // event twice.
    if (!listening) {
        SubscribeCompletion(*step, token);
    }
    // The clock starts after the step's delay: with a delay of 1 second and a time-out of 3, the
    // step ends after 4 at the earliest.
    if (step->completeCondition->type == ConditionType::timeOut) {
        TimeOutTutorial(*TimeOutSeconds(step->completeCondition->target), token);
    }
    WatchTargets(*step, token);
    if (!needBlack) {
        _view->HideBlackScreen(0.3f);
    }
    // The value is kept because the action below may change the input state. It decides at which
    // of two places the tap is armed: now if the player is free, otherwise once everything is
    // shown, so an earlier tap does not end the step.
    const bool inputActive = _inputMustBeActive;
    if (inputActive) {
        ArmSoftTap();
    }

    std::vector<engine::Task<>> tasks;
    float maxDelay = 0;
    int index = 0;
    // The highlights start 10 milliseconds apart: three of them wait 300, 310 and 320, and the
    // black screen is then given 330. The longest delay, at least 0.4 if a highlight is visible,
    // is kept for the pointers.
    for (const auto& highlight : step->highlights) {
        if (!highlight->disableVisualHighlight) {
            maxDelay = std::max(maxDelay, 0.4f);
        }
        maxDelay = std::max(maxDelay, highlight->delay);
        tasks.push_back(ShowHighlight(highlight, 300 + 10 * index++, token));
    }
    if (needBlack && !step->highlights.empty()) {
        _view->ShowBlackScreen(0.3f, static_cast<float>(300 + 10 * step->highlights.size()));
    }
    // The highlights are already under way, so the action runs beside them.
    if (step->action) {
        _actionRunning = true;
        try {
            co_await _tutorialGuiHelper.DoAction(*step->action);
        } catch (const std::exception& error) {
            if (IsCurrent(token)) {
                DeActivate(false);
                _logger.LogError(error.what());
            }
        }
        // If the step has ended meanwhile, the flag belongs to the next step, which has reset it
        // for itself.
        if (IsCurrent(token)) {
            _actionRunning = false;
        }
    }
    co_await engine::WhenAll(tasks);
    // Both waits above can outlast the step, and its pointers must not appear over the next one.
    if (!IsCurrent(token) || !_activated) {
        co_return;
    }
    // One highlight that ignores the black screen's delay is enough for the pointers to come at
    // once. They wait only when the black screen is not shown yet and no highlight does so.
    const bool ignoreDelay = std::ranges::any_of(
        step->highlights, [](const auto& highlight) { return highlight->ignoreBlackscreenDelay; });
    _view->ShowPointers(_view->BlackScreenNotShown() && !ignoreDelay ? maxDelay : 0);
    if (step->showTapToContinue) {
        _view->ShowTapToContinue();
    }
    if (!inputActive) {
        ArmSoftTap();
    }
}

// Problems are thrown and not returned: ShowNextStep catches them, logs the text and ends the
// tutorial. After this call RunStep uses the condition without testing it.
void TutorialController::CheckStepCanComplete(const Step& step) const {
    if (!step.completeCondition) {
        throw std::runtime_error(
            fmt::format("Step {} of {} has no complete condition", _currentStepIndex, _currentTutorial->id));
    }
    if (!CanCome(*step.completeCondition)) {
        throw std::runtime_error(fmt::format("Step {} of {} waits for \"{}\", which never comes",
                                             _currentStepIndex, _currentTutorial->id,
                                             step.completeCondition->target));
    }
}

void TutorialController::ArmSoftTap() {
    const Step* step = CurrentStep();
    if (step && step->completeCondition && step->completeCondition->type == ConditionType::soft) {
        _logger.Log(
            fmt::format("Tutorial soft callback name: {} step: {}", _currentTutorial->id, _currentStepIndex));
        _checkSoftTutor = true;
        // The frame is kept so that handler_softDelegateClick can ignore a tap that arrives in the
        // frame of arming.
        _softArmedFrame = engine::Time::Frame();
    }
}

bool TutorialController::WaitsForTap() const {
    return _checkSoftTutor && _view && _view->HasSoftCallback();
}

void TutorialController::handler_softDelegateClick() {
    // This comes first because a step being read may complete on something other than a tap, and
    // then _checkSoftTutor is not set. Tokens grow and start at 1 for the first step, so the
    // initial 0 or the token of an old step does not match.
    if (IsCurrent(_readingToken)) {  // the player puts the bubble away
        CompleteStep();
        return;
    }
    // The release that ended the previous step is not a tap on this one.
    if (!_checkSoftTutor || engine::Time::Frame() == _softArmedFrame) {
        return;
    }
    // A tap under a held input answers the tutorial and gives the player no frame of their own: two repeating
    // tutorials of a tap each would otherwise hand over to each other without end.
    if (_inputMustBeActive) {
        ++_answeredTaps;
    }
    _soundManager.Play(AudioClipType::button, {.Mixer = AudioMixerType::Sound});
    // The next step sets the callback again after its own delay, and until then a second tap has
    // nothing to call.
    _view->SoftStepCallback(nullptr);
    _checkSoftTutor = false;
    CompleteStep();
}

void TutorialController::CompleteStep() {
    // The token changes first, so whatever the calls below set off finds the old step over.
    ++_token;
    _stepHandlers.Cancel();
    _checkSoftTutor = false;
    HoldBoard(false);
    _view->StopWatching();
    if (_currentTutorial) {
        // Sent before the index goes up, so "finish" carries the same number as the "start" of
        // this step.
        SendStepStatistic("finish");
    }
    ClearStepResources();
    ++_currentStepIndex;
    ShowNextStep();
}

template <class Id, class... Args>
void TutorialController::CompleteOnName(engine::Event<Args...>& event, const Step& step, Token token) {
    // Type and target are copied because the handler runs long after this call.
    const ConditionType type = step.completeCondition->type;
    const std::string target = step.completeCondition->target;
    event.Subscribe(_stepHandlers, [this, token, type, target](Id id) {
        const Step* current = CurrentStep();
        if (!IsCurrent(token) || !current || current->completeCondition->type != type) {
            return;
        }
        // Names are compared by CompareString, so "Shop" and "shop" match. The word "any" stands
        // for every scene, but for a window or panel it is an ordinary name.
        if (CompareString(engine::EnumName(id), target) || (std::is_same_v<Id, Scene> && target == "any")) {
            StepEventCame(token);
        }
    });
}

// Every handler goes into _stepHandlers, which CompleteStep and DeActivate cancel. The step must
// have a complete condition; both callers see to that first.
void TutorialController::SubscribeCompletion(const Step& step, Token token) {
    switch (step.completeCondition->type) {
        // A tap reaches the step through the view's callback, so there is no event to subscribe.
        case ConditionType::soft:
            break;
        case ConditionType::openWindow:
            CompleteOnName<Window>(_viewManager.WindowShown, step, token);
            break;
        case ConditionType::closeWindow:
            CompleteOnName<Window>(_viewManager.WindowHidden, step, token);
            break;
        case ConditionType::showWindow:
            CompleteOnName<Window>(_viewManager.WindowShowing, step, token);
            break;
        case ConditionType::fullCloseWindow:
            CompleteOnName<Window>(_viewManager.WindowFullHidden, step, token);
            break;
        case ConditionType::openPanel:
            CompleteOnName<UiPanel>(_viewManager.PanelShown, step, token);
            break;
        case ConditionType::closePanel:
            CompleteOnName<UiPanel>(_viewManager.PanelHidden, step, token);
            break;
        case ConditionType::hidingScene:
            CompleteOnName<Scene>(_sceneManager.SceneHidden, step, token);
            break;
        case ConditionType::openScene:
            CompleteOnName<Scene>(_sceneManager.SceneShown, step, token);
            break;
        case ConditionType::customEvent:
            _signalBus.Subscribe<TutorialSignal>(
                _stepHandlers,
                [this, token, target = step.completeCondition->target](const TutorialSignal& signal) {
                    if (IsCurrent(token) && CompareString(signal.EventName, target)) {
                        // Of the subscribed events only this kind can wait for the bubble to be
                        // read; the others complete the step as soon as they come.
                        StepEventCame(token, ComesWithoutAPress(signal.EventName));
                    }
                });
            break;
        case ConditionType::startLoad:
            // Any load completes the step, whatever the scene, and the target is not looked at.
            _loaderController.Showing.Subscribe(_stepHandlers, [this, token](Scene) {
                if (IsCurrent(token)) {
                    StepEventCame(token);
                }
            });
            break;
        case ConditionType::timeOut:  // counted from the end of the delay
            break;
    }
}

void TutorialController::StepEventCame(Token token, bool byTheGame) {
    // During the delay the event is only noted, and RunStep acts on it when the delay is over.
    if (token == _waitingOutDelay) {
        _heardInDelay = token;
    } else if (byTheGame) {
        EndOnceRead(token);
    } else {
        CompleteStep();
    }
}

// What the game or the clock ends waits for the step's bubble to have been on screen for
// `BubbleReadingSeconds`: the pin's walk, for one, can be over before the bubble is read.
engine::Task<> TutorialController::EndOnceRead(Token token) {
    if (BubbleBeingRead()) {
        _readingToken = token;
        HoldBoard(true);
        // Both tests are repeated each frame, since a tap can end the step and a bubble still on
        // its way starts its time when it appears. If a bubble shows at 10 seconds and the event
        // comes at 10.5, the step ends on the first frame from 12 on.
        while (IsCurrent(token) && BubbleBeingRead()) {
            co_await engine::NextFrame();
        }
    }
    // A tap during the wait has completed the step already, and completing it again would skip the
    // next one.
    if (IsCurrent(token)) {
        CompleteStep();
    }
}

bool TutorialController::BubbleBeingRead() const {
    // A bubble that is still coming counts as being read, so an early event cannot end the step
    // before its text appears. Without any bubble both parts are false and the step ends at once.
    return _bubblesOnTheirWay > 0 ||
           (_bubbleShownAt && engine::Time::Now() - *_bubbleShownAt < BubbleReadingSeconds);
}

void TutorialController::HoldBoard(bool hold) {
    TutorialActivity::Current().HoldsBoard = hold;
}

engine::Task<> TutorialController::TimeOutTutorial(float timeOut, Token token) {
    co_await engine::Delay(timeOut);
    if (IsCurrent(token)) {
        // A time-out does not cut a bubble short: with 1 second on the clock and a bubble shown at
        // 0.7, the step ends at about 2.7.
        EndOnceRead(token);
    }
}

engine::Task<bool> TutorialController::SafeDelay(float delay, Token token) {
    co_await engine::Delay(delay);
    // The token alone does not tell whether the step has been activated, so both are tested.
    co_return IsCurrent(token) && _activated;
}

float TutorialController::BubbleDelay(const StepHighlight& highlight) const {
    // While the black screen is still to come the bubble waits at least 0.4 seconds: a delay of
    // 0.1 becomes 0.4 and one of 1 stays 1. With ignoreBlackscreenDelay the 0.1 is kept.
    const bool waitForBlack = _view->BlackScreenNotShown() && !highlight.ignoreBlackscreenDelay;
    return std::max(highlight.delay, waitForBlack ? 0.4f : 0.f);
}

engine::Task<> TutorialController::ShowHighlight(std::shared_ptr<StepHighlight> highlight,
                                                 int additionalDelay, Token token) {
    // Counting begins before the first wait, so an event in these first 300 milliseconds already
    // finds a bubble to wait for.
    BubbleOnItsWay coming(*this, token, highlight->bubbleLocaleId.has_value());
    co_await engine::Delay(additionalDelay / 1000.f);
    if (!IsCurrent(token)) {
        co_return;
    }
    if (highlight->type == HighlightType::gui) {
        const auto& gui = static_cast<const GuiHighlight&>(*highlight);
        // This target needs no search; its bubble is placed from the position of the main camera
        // and nothing is highlighted.
        if (gui.target == "camera") {
            ShowBubble(highlight, _cameraManager.MainCamera().Position, BubbleDelay(gui), token);
            co_return;
        }
        coming.Drop();  // a search may take long, and a step that the game ends meanwhile shows nothing
        const engine::Ref<engine::Node> element =
            co_await _tutorialGuiHelper.FindGuiElement(gui.target, gui.element, SearchSeconds(gui));
        if (!IsCurrent(token)) {
            co_return;
        }
        // An element not found in the time allowed ends the whole tutorial, since the player would
        // be left with nothing to follow.
        if (!element) {
            _logger.LogWarn("Can't find " + gui.target + " - " + gui.element);
            DeActivate(false);
            co_return;
        }
        NoteFound(*highlight, *element);
        ShowBubble(highlight, element->WorldPosition(), BubbleDelay(gui), token);
        const bool shown = co_await _view->ShowGuiHighlight(element, &gui, gui.delay,
                                                            [this, token] { return IsCurrent(token); });
        // A false result counts as a failure only while the step is current; after it has ended,
        // not being shown is expected.
        if (!shown && IsCurrent(token)) {
            // The element may have been destroyed during the wait, and then its configured name is
            // logged.
            _logger.LogWarn(fmt::format("Can't find {}", element ? element->Name : gui.element));
            DeActivate(false);
        }
    } else if (highlight->type == HighlightType::geometry) {
        auto& geometry = static_cast<GeometryHighlight&>(*highlight);
        Vec2 position = geometry.position.Value();
        float scale = 1;
        std::optional<Vec2> diamond;
        if (!geometry.element.empty()) {
            // An element missing from the world is no failure here: the configured position and a
            // scale of 1 are used.
            if (const auto found = _tutorialGuiHelper.FindPosInWorld(geometry.element)) {
                position = found->Position;
                scale = found->Scale;
                diamond = found->Diamond;
            }
            if (geometry.useElementPos) {
                // This writes into the highlight that the table shares, so later runs of the step
                // begin with this position as well.
                geometry.position = {position.x, position.y};
            }
        }
        _view->ShowGeometryHighlight(&geometry, position, scale, geometry.delay, diamond);
        ShowBubble(highlight, position, BubbleDelay(geometry), token);
    }
}

engine::Task<> TutorialController::ShowBubble(std::shared_ptr<StepHighlight> highlight, Vec2 position,
                                              float delay, Token token) {
    if (!highlight->bubbleLocaleId) {
        co_return;
    }
    // The bubble counts as coming until this coroutine ends, and an early return for a step still
    // current gives the count back too.
    const BubbleOnItsWay coming(*this, token, true);
    if (!co_await SafeDelay(delay, token)) {
        co_return;
    }
    if (highlight->useAnchors) {
        // The canvas and the world share the camera, so a canvas point is the world point relative to it.
        const engine::Node& canvas = _canvas.GetNode();
        // With the canvas at (10, 20) and a scale of 2, the world point (50, 60) becomes (20, 20).
        // The offset is added afterwards, so for an anchored bubble it is in canvas units and is
        // not scaled.
        position = (position - canvas.WorldPosition()) / canvas.WorldScale();
    }
    position += highlight->bubbleOffset.Value();
    _view->ShowBubbleWithoutCharacter(position, *highlight->bubbleLocaleId, highlight->useAnchors,
                                      highlight->bubbleOnlyText, highlight->onlyTextWidth);
    // Set while the bubble still counts as coming, so there is no moment in between at which it
    // seems to have been read.
    _bubbleShownAt = engine::Time::Now();
}

// No token is checked, because the arrow belongs to a tutorial that has already ended and may stay
// while another starts. For the same reason a missing target, element or prefab just means no
// arrow and not a failed tutorial.
engine::Task<> TutorialController::AddAfterTutorialArrow(AfterTutorialPointerConfig config) {
    const engine::Ref<BaseViewerController> controller =
        co_await _tutorialGuiHelper.FindGuiTarget(config.target, 1);
    if (!controller || !config.pointer) {
        co_return;
    }
    engine::Node* element = _tutorialGuiHelper.FindGuiElement(controller.Get(), config.element);
    if (!element) {
        co_return;
    }
    auto* arrow = _resourceManager.InstantiatePrefabByName<ArrowPresenter>("ArrowContainer",
                                                                           ResourceGroup::core, nullptr);
    if (!arrow) {
        co_return;
    }
    engine::Node& node = arrow->GetNode();
    node.Scale *= controller->GetNode().WorldScale();
    auto& autohide = node.AddComponent<AutohideArrowPresenter>();
    autohide.SetCheckObject(*element);
    config.pointer->targetGO = *element;
    node.SetActive(false);
    // The node carries the canvas's scale already.
    const float scale = config.pointer->scale;
    // Both functions can run after this coroutine has finished, so the pointer and the scale are
    // captured by copy and the presenter comes in as an argument.
    autohide.StartCountDown(
        config.delay,
        [pointer = *config.pointer, scale](AutohideArrowPresenter& presenter) {
            if (auto* shown = presenter.GetComponent<ArrowPresenter>()) {
                shown->ShowArrow({pointer}, _arrowAnimationID, scale);
            }
        },
        [](AutohideArrowPresenter& presenter) {
            if (auto* shown = presenter.GetComponent<ArrowPresenter>()) {
                // Not awaited: the hide goes on by itself and destroys the node at its end.
                // Without an arrow there is nothing to hide, and the node is destroyed at once.
                HideThenDestroy(*shown);
            } else {
                presenter.GetNode().Destroy();
            }
        });
}

}  // namespace moraine
