/*
 * Directs what the tutorial lays over the game: the darkening screen, holes around targets, hands
 * and arrows, a bubble and a tap hint. A highlight call queues its pointers at once and builds its
 * hole after any delay; `ShowPointers` later turns the queues into hands and arrows. Each frame
 * `Update` watches targets and mouse releases, then `LateUpdate` moves the bubble and hint off
 * windows and spotlights. `Clear` dismisses pointers and bubble at once and may put off the rest.
 * The screen fade, the pointers and the delayed clearing each keep one coroutine, cancelled before
 * its successor starts.
 */
#include "tutorial/views/tutorial_view_controller.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/dimmer.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/tweens.hpp"
#include "presentation/input/custom_input_module.hpp"
#include "presentation/input/input_manager.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/views/view_manager.hpp"
#include "tutorial/model/step_highlight.hpp"
#include "tutorial/targets/tutorial_pointer_handler.hpp"
#include "tutorial/tutorial_targets.hpp"
#include "tutorial/views/arrow_presenter.hpp"
#include "tutorial/views/bubble_presenter_without_character.hpp"
#include "tutorial/views/hand_presenter.hpp"
#include "tutorial/views/tutorial_clearance.hpp"
#include "tutorial/views/tutorial_holes.hpp"

namespace moraine {

using engine::Vec2;

ENGINE_REGISTER(TutorialViewController, _uiElementParent, _tapToContinue, _instantiatedGOParent, _handPrefab,
                _arrowPresenter, _blackScreen, _bubbleWithoutCharacterPrefab, _guiHole, _geometryHole);

namespace {

// A little below the full dimming, so a fade that has all but ended already counts as shown.
constexpr float ShownThreshold = TutorialViewController::TUTORIAL_DEFAULT_ALPHA - 0.05f;
constexpr float TargetTolerance = 0.05f;
constexpr float HandScaleFactor = 1.8f;
constexpr float ArrowScaleFactor = 1.5f;

}  // namespace

void TutorialViewController::Construct(CameraManager& cameraManager,
                                       engine::Named<engine::Canvas, "UiCanvas"> canvas,
                                       engine::Lazy<TutorialController> tutorialController,
                                       ILogger<TutorialViewController>& logger,
                                       SceneObjectFactory& gameObjectFactory, ViewManager& viewManager) {
    _cameraManager = &cameraManager;
    _mainCanvas = &*canvas;
    _tutorialController = tutorialController;
    _logger = &logger;
    _gameObjectFactory = &gameObjectFactory;
    _viewManager = &viewManager;
    // Holes read this scale while being built, so it has to be set before the first highlight.
    TutorialBaseHole::MainCanvasTransform() = _mainCanvas->GetNode();
    // A window opens as a step ends (the player's press, the pin's stop), just before or after: the ended
    // step's bubble must not shrink away over it.
    viewManager.WindowShowing.Subscribe(*this, [this](Window) {
        // Covers both orders: bubbles already leaving are destroyed now, and the current one is
        // remembered so that `Leave` destroys it without its animation.
        DropLeavingBubbles();
        _bubbleUnderAWindow = _bubbleWithoutCharacter;
    });
}

// Pointers are drawn in the world, which the canvas scales to fit the camera.
float TutorialViewController::CanvasScale() const {
    return _mainCanvas ? _mainCanvas->GetNode().WorldScale().x : 1;
}

// Black screen.

void TutorialViewController::ShowBlackScreen(float duration, float delay) {
    // Compares with the target of the last fade, not with the alpha on screen, so repeated calls
    // do not restart a fade under way.
    if (std::abs(_blackScreenTargetCoroutineAlpha - TUTORIAL_DEFAULT_ALPHA) <= TargetTolerance) {
        return;
    }
    // Two fades at once would both write the screen's alpha.
    _blackScreenCoroutine.Cancel();
    _blackScreenTargetCoroutineAlpha = TUTORIAL_DEFAULT_ALPHA;
    _blackScreenCoroutine = FadeCoroutine(TUTORIAL_DEFAULT_ALPHA, duration, delay);
}

void TutorialViewController::HideBlackScreen(float duration) {
    if (std::abs(_blackScreenTargetCoroutineAlpha) <= TargetTolerance) {
        return;
    }
    _blackScreenCoroutine.Cancel();
    _blackScreenTargetCoroutineAlpha = 0;
    _blackScreenCoroutine = FadeCoroutine(0, duration, 0);
}

float TutorialViewController::BlackScreenAlpha() const {
    return _blackScreen ? _blackScreen->Color.A : 0;
}

// Decides how a new hole appears: by degrees while the screen is still darkening, at once when it
// is dark.
bool TutorialViewController::BlackScreenNotShown() const {
    return BlackScreenAlpha() < ShownThreshold;
}

engine::Task<> TutorialViewController::FadeCoroutine(float target, float duration, float delay) {
    if (delay > 0) {
        // `delay` is in milliseconds, while `duration` is compared with frame times in seconds:
        // 500 waits half a second.
        co_await engine::Delay(delay / 1000);
    }
    // Read after the delay, so the fade starts from the alpha the screen has by then.
    const float start = _blackScreen->Color.A;
    float t = 0;
    while (t < duration) {
        co_await engine::NextFrame();
        t += engine::Time::Delta();
        // The clamp makes the last step land on the target: 0.52 into a fade of 0.5 counts as 1.
        const float alpha = start + (target - start) * std::clamp(t / duration, 0.f, 1.f);
        _blackScreen->Color.A = alpha;
        UpdateSoftColors(_blackScreen->Color);
    }
    // The loop does not run for a zero duration, so the target is set directly.
    if (duration <= 0) {
        _blackScreen->Color.A = target;
        UpdateSoftColors(_blackScreen->Color);
    }
}

// Keeps the masks in step with the dimming. Holes whose mask is not initialised ignore the call,
// so hard and raised ones may stay in the list.
void TutorialViewController::UpdateSoftColors(engine::Color col) {
    for (const auto& hole : _guiHoleCopies) {
        if (hole) {
            hole->SetSoftColor(col);
        }
    }
    if (_geometryHole) {
        _geometryHole->SetSoftColor(col);
    }
}

// Each frame.

void TutorialViewController::Update() {
    const bool released = InputManager::GetMouseButtonUp(0) || InputManager::GetMouseButtonUp(1);
    // Destroyed, dying and hidden targets all count as lost, and one is enough to stop the step.
    const bool lost = std::ranges::any_of(_activeGameObjects, [](const engine::Ref<engine::Node>& object) {
        return !object || object->IsBeingDestroyed() || !object->IsActiveInHierarchy();
    });
    if (!_activeGameObjects.empty() && lost) {
        _logger->Log("Immediate stop tutorial");
        // Emptied before the event is raised, so the same loss is not reported again next frame
        // and a handler may register new targets.
        _activeGameObjects.clear();
        ImmediateStopTutorial.Raise();
    }
    if (released && _softCallback) {
        // The callback may clear the view, which resets `_softCallback`; the copy keeps the
        // running function alive.
        const auto callback = _softCallback;
        callback();
    }
}

void TutorialViewController::LateUpdate() {
    KeepClear();
}

// Windows open and close under a step, and the spotlights, bubble and hint come and go: every frame each of
// the view's words goes to the free place nearest the one it was given.
void TutorialViewController::KeepClear() {
    namespace clearance = tutorial_clearance;
    const bool hinting = _tapToContinue && _tapToContinue->GetNode().IsActiveSelf();
    // Collecting the windows walks their whole trees, so it is skipped when there are no words to
    // place.
    if (!_bubbleWithoutCharacter && _arrowPresenters.empty() && !hinting) {
        return;
    }
    const engine::Rect view = engine::Camera::Main().View();
    const std::vector<engine::Rect> windows =
        _viewManager ? clearance::OpenWindows(*_viewManager, view) : std::vector<engine::Rect>{};
    std::vector<engine::Rect> spotlights;
    for (const auto& hole : _guiHoleCopies) {
        if (const auto spotlight = hole ? hole->Spotlight() : std::nullopt) {
            spotlights.push_back(*spotlight);
        }
    }
    if (const auto spotlight = _geometryHole ? _geometryHole->Spotlight() : std::nullopt) {
        spotlights.push_back(*spotlight);
    }

    // Filled in order of precedence: spotlights, then the bubble, then arrows. The hint is placed
    // last and gives way to all of them.
    std::vector<engine::Rect> taken = spotlights;
    if (_bubbleWithoutCharacter && _bubbleWanted) {
        engine::Node& bubble = _bubbleWithoutCharacter->GetNode();
        const engine::Rect drawn = bubble.WorldBounds();
        // The node's position need not be the corner of its rectangle. With the node at y 100 and
        // its lower edge at 80 the offset is -20, so a free place at 200 puts the node at 220.
        const engine::Vec2 offset = drawn.Min - bubble.WorldPosition();
        std::vector<engine::Rect> obstacles = windows;
        obstacles.insert(obstacles.end(), spotlights.begin(), spotlights.end());
        // Searches from the position first given, not from the current one, so the bubble returns
        // when the obstacle goes.
        const auto place = clearance::FreePlace({*_bubbleWanted + offset, drawn.Size}, obstacles, view);
        if (place) {
            bubble.SetWorldPosition({_bubbleWanted->x, place->Min.y - offset.y});
            taken.push_back(*place);
        }
        // With no free place, the bubble waits unseen for one.
        bubble.RequireComponent<engine::CanvasGroup>().Alpha = place ? 1.f : 0.f;
    }

    for (const auto& arrow : _arrowPresenters) {
        if (arrow) {
            const engine::Rect drawn = arrow->Bounds();
            // Arrows must stay at their targets, so one that meets a window is concealed instead
            // of moved.
            if (std::ranges::any_of(windows,
                                    [&](const auto& shown) { return clearance::Overlap(drawn, shown); })) {
                arrow->Conceal();
            }
            taken.push_back(drawn);
        }
    }

    if (hinting) {
        engine::Node& hint = _tapToContinue->GetNode();
        const engine::Rect drawn = hint.WorldBounds();
        // Recorded once per showing, before the hint is first moved. Measuring from the shifted
        // place each frame would let it drift; the home position is what `Inner_Clear` restores.
        if (!_tapWanted) {
            _tapWanted = drawn.Min;
            _tapHome = hint.Position;
        }
        std::vector<engine::Rect> obstacles = windows;
        // The hint also avoids the ordinary interface. This view's own branch is skipped, or the
        // hint would count as an obstacle to itself; the tutorial's other parts come in through
        // `taken`.
        clearance::CollectShown(_mainCanvas->GetNode(), view, obstacles, &GetNode());
        obstacles.insert(obstacles.end(), taken.begin(), taken.end());
        const engine::Rect wanted{*_tapWanted, drawn.Size};
        // Without free room the hint stays where it was wanted, unlike the bubble, which turns
        // invisible.
        const engine::Rect place = clearance::FreePlace(wanted, obstacles, view).value_or(wanted);
        hint.SetWorldPosition(hint.WorldPosition() + (place.Min - drawn.Min));
    }
}

// Highlights.

void TutorialViewController::AddPointer(std::vector<PointerConfig>& list, const PointerConfig& config,
                                        int priority) {
    // A positive priority puts the newest first: hands added as A, then B, give B, A, and the drag
    // then runs from B to A.
    if (priority > 0) {
        list.insert(list.begin(), config);
    } else {
        list.push_back(config);
    }
}

// Queues the highlight's hand and arrow for a fixed place. Nothing is drawn until `ShowPointers`.
void TutorialViewController::ConfigHighlight(Vec2 targetPosition, const StepHighlight* highlight,
                                             int priority) {
    if (!highlight) {
        return;
    }
    for (const auto& [pointer, list] :
         {std::pair(&highlight->hand, &_handConfig), std::pair(&highlight->arrow, &_arrowConfig)}) {
        if (*pointer) {
            // A copy, so the step's own configuration keeps its values when a target is filled in.
            PointerConfig config = **pointer;
            config.targetPosition = {targetPosition.x, targetPosition.y};
            AddPointer(*list, config, priority);
        }
    }
}

void TutorialViewController::ConfigHighlight(engine::Node& target, const StepHighlight* highlight,
                                             int priority) {
    if (!highlight) {
        return;
    }
    for (const auto& [pointer, list] :
         {std::pair(&highlight->hand, &_handConfig), std::pair(&highlight->arrow, &_arrowConfig)}) {
        if (*pointer) {
            PointerConfig config = **pointer;
            // Keeps the node rather than a position, which also lets a single hand follow it.
            config.targetGO = target;
            AddPointer(*list, config, priority);
        }
    }
}

// Returns whether the highlight went through: false for a null target, a failed check or a target
// lost during the wait. `highlight` is read again after the delay, so it must outlive it.
engine::Task<bool> TutorialViewController::ShowGuiHighlight(engine::Ref<engine::Node> target,
                                                            const GuiHighlight* highlight, float delay,
                                                            std::function<bool()> afterDelayCheck) {
    if (!target) {
        _logger->LogError("GUI tutorial highlight target is null");
        co_return false;
    }
    // Queued before the delay, so the pointers can be scheduled while the hole is still waiting.
    ConfigHighlight(*target, highlight, 1);
    if (highlight) {
        // Leaves with the pointers alone: no hole, no input marker and no watch on the target.
        if (highlight->disableBlackScreen) {
            co_return true;
        }
        if (auto* handler = target->GetComponent<TutorialPointerHandler>();
            handler && highlight->enableResetPos) {
            handler->EnableResetable(true);
            // Remembered so that `Inner_Clear` can switch resetting off again.
            _tutorialPointerHandlers.emplace_back(handler);
        }
        if (highlight->interactable) {
            // The marker is kept in a list because the target outlives the step and `Inner_Clear`
            // must take it off.
            _guiTargets.emplace_back(target->AddComponent<CustomInputObject>());
        }
        if (highlight->checkTargetAlive) {
            _activeGameObjects.push_back(target);
        }
    }
    if (delay > 0) {
        co_await engine::Delay(delay);
        // The step may have moved on during the wait, so the caller's check comes before anything
        // is built.
        if (afterDelayCheck && !afterDelayCheck()) {
            co_return false;
        }
        if (!target) {
            co_return false;
        }
    }
    // The target is already marked and watched by now; only the drawing is left out.
    if (highlight && highlight->disableVisualHighlight) {
        co_return true;
    }
    // `_guiHole` serves as the template: each highlight gets its own copy, so several elements can
    // be lit at once.
    auto& hole = _guiHole->GetNode().Source().Instantiate(&GetNode()).RequireComponent<TutorialGuiHole>();
    hole.GetNode().SetActive(true);
    hole.Clear();
    _guiHoleCopies.emplace_back(hole);
    // With no highlight given, the target is raised above the dimming instead of having a hole
    // cut.
    switch (highlight ? highlight->shape : HighlightShape::none) {
        case HighlightShape::soft:
            hole.buildSoftHighlight(*target, *highlight);
            break;
        case HighlightShape::rect:
            hole.buildRectangleHighlight(*target, *highlight);
            break;
        case HighlightShape::none:
            hole.buildGUIHighlight(target.Get());
            break;
    }
    FadeInHole(hole, highlight);
    co_return true;
}

void TutorialViewController::FadeInHole(TutorialGuiHole& hole, const StepHighlight* highlight) {
    if (BlackScreenNotShown()) {
        // The hole clears along with the darkening, after a quarter of a second. On a screen
        // already dark it opens at once.
        hole.DoAlpha(0, highlight ? highlight->duration : 0.5f, 0.25f);
    } else {
        hole.SetAlpha(0);
    }
    // A freshly initialised mask has a transparent colour, and without this it would wait for the
    // next fade step to take the screen's.
    UpdateSoftColors(_blackScreen->Color);
}

engine::Task<> TutorialViewController::ShowGeometryHighlight(const GeometryHighlight* highlight,
                                                             Vec2 position, float scale, float delay,
                                                             std::optional<Vec2> diamond) {
    // The pointers aim at the highlight's own position, while the hole goes to the `position`
    // argument.
    ConfigHighlight(highlight->position.Value(), highlight, 1);
    co_await engine::Delay(delay);
    if (!highlight->disableBlackScreen) {
        // There is one geometry hole for the view, so this works on the same object each time and
        // does not add to the copies.
        _geometryHole->buildGeometryHightLight(*highlight, position, scale, diamond);
        if (BlackScreenNotShown()) {
            _geometryHole->DoAlpha(0, highlight->duration, 0.25f);
        } else {
            _geometryHole->SetAlpha(0);
        }
        UpdateSoftColors(_blackScreen->Color);
    }
}

// Pointers.

void TutorialViewController::ShowPointers(float delay) {
    _showPointersCoroutine.Cancel();
    _showPointersCoroutine = ShowPointersCoroutine(delay);
}

engine::Task<> TutorialViewController::ShowPointersCoroutine(float delay) {
    // All pointers appear together after the longest wait: a delay of 0.2 with configs of 0.5 and
    // 1 gives 1.
    float wait = delay;
    for (const auto* list : {&_handConfig, &_arrowConfig}) {
        for (const PointerConfig& config : *list) {
            wait = std::max(wait, config.delay);
        }
    }
    co_await engine::Delay(wait);

    // A pointer's node takes the canvas's scale, so that its offsets are in canvas units too.
    if (_handConfig.size() == 1) {
        // One config makes a tapping hand; two or more make a drag between the first two.
        const PointerConfig& hand = _handConfig.front();
        ShowHand(hand.GetTargetPosition(), hand.rotation, hand.offset,
                 hand.pointerOffset.Value() * CanvasScale(), HandScaleFactor * hand.scale, hand.mirror,
                 hand.targetGO.Get());
    } else if (_handConfig.size() >= 2) {
        ShowHand(_handConfig[0], _handConfig[1], HandScaleFactor * _handConfig[0].scale);
    }
    _handConfig.clear();

    // Collects arrows by group in order of first appearance: groups 2, 1, 2 make two arrows, the
    // first with two configs. A vector keeps that order, which a sorted map would not.
    std::vector<std::pair<int, std::vector<PointerConfig>>> groups;
    for (const PointerConfig& config : _arrowConfig) {
        auto group =
            std::ranges::find(groups, config.group, &std::pair<int, std::vector<PointerConfig>>::first);
        if (group == groups.end()) {
            group = groups.insert(groups.end(), {config.group, {}});
        }
        group->second.push_back(config);
    }
    _arrowConfig.clear();
    for (auto& [group, configs] : groups) {
        engine::Node& source = _arrowPresenter->GetNode();
        auto& arrow = source.Source().Instantiate(source.Parent()).RequireComponent<ArrowPresenter>();
        arrow.GetNode().Scale = Vec2(CanvasScale());
        _arrowPresenters.emplace_back(arrow);
        // The group number in the animation's name keeps the arrows' animations apart.
        arrow.ShowArrow(std::move(configs), fmt::format("{}_{}", ARROW_ANIMATION_ID, group),
                        ArrowScaleFactor);
    }
}

// Shows a tapping hand. The scale is set on the node before the hand is shown, and a null `follow`
// leaves it without a node to follow.
void TutorialViewController::ShowHand(Vec2 position, int rotation, int offset, Vec2 pointerOffset,
                                      float scale, bool mirror, engine::Node* follow) {
    auto& hand = _handPrefab.Instantiate(&GetNode());
    hand.GetNode().Scale = Vec2(CanvasScale());
    _handPresenter = hand;
    hand.Init(_cameraManager->MainCamera());
    hand.ShowHand(position, rotation, offset, pointerOffset, scale, mirror);
    hand.SetFollowTo(follow);
}

// Shows a dragging hand. Rotation, offset and pointer offset come from each end, but mirroring and
// camera scaling from `from` alone.
void TutorialViewController::ShowHand(const PointerConfig& from, const PointerConfig& to, float scale) {
    auto& hand = _handPrefab.Instantiate(&GetNode());
    hand.GetNode().Scale = Vec2(CanvasScale());
    _handPresenter = hand;
    hand.Init(_cameraManager->MainCamera());
    hand.ShowHand(from.GetTargetPosition(), to.GetTargetPosition(), from.rotation, to.rotation, from.offset,
                  to.offset, from.pointerOffset.Value() * CanvasScale(),
                  to.pointerOffset.Value() * CanvasScale(), scale, from.scaleFromDefaultCameraSize,
                  from.mirror);
}

void TutorialViewController::HidePointers() {
    // Cancelled first, or a pending wait could still bring up pointers after this call.
    _showPointersCoroutine.Cancel();
    HideArrow();
    HideHand();
    _arrowConfig.clear();
}

// Free functions, so that a hide goes on after the view has moved to the next step.
namespace {

// Takes the reference by value so that it lasts through the wait, and tests it again because the
// node may be destroyed meanwhile. It must not be empty at the call.
engine::Task<> HideAndDestroy(engine::Ref<ArrowPresenter> arrow) {
    co_await arrow->HideArrow();
    if (arrow) {
        arrow->GetNode().Destroy();
    }
}

engine::Task<> HideAndDestroy(engine::Ref<HandPresenter> hand) {
    co_await hand->HideHand();
    if (hand) {
        hand->GetNode().Destroy();
    }
}

// The second test matters here: a window opening during the animation destroys the bubble through
// `DropLeavingBubbles`.
engine::Task<> HideAndDestroy(engine::Ref<BubblePresenterWithoutCharacter> bubble) {
    co_await bubble->HideBubble();
    if (bubble) {
        bubble->GetNode().Destroy();
    }
}

}  // namespace

engine::Task<> TutorialViewController::HideArrow() {
    std::vector<engine::Task<>> hides;
    // The member list is emptied first, so arrows shown during the animation belong to the next
    // step. The hides are started together and awaited as a group.
    for (const auto& arrow : std::exchange(_arrowPresenters, {})) {
        if (arrow) {
            hides.push_back(HideAndDestroy(arrow));
        }
    }
    co_await engine::WhenAll(hides);
}

engine::Task<> TutorialViewController::HideHand() {
    if (const auto hand = std::exchange(_handPresenter, nullptr)) {
        co_await HideAndDestroy(hand);
    }
}

engine::Task<> TutorialViewController::HideBubble() {
    if (const auto bubble = std::exchange(_bubbleWithoutCharacter, nullptr)) {
        co_await Leave(bubble);
    }
}

engine::Task<> TutorialViewController::Leave(engine::Ref<BubblePresenterWithoutCharacter> bubble) {
    // A window has opened over this bubble, so it vanishes at once instead of shrinking over the
    // window.
    if (bubble == _bubbleUnderAWindow) {
        bubble->GetNode().Destroy();
        co_return;
    }
    // Bubbles that have finished leaving are empty references by now; dropping them keeps the list
    // from growing.
    std::erase_if(_leavingBubbles, [](const auto& leaving) { return !leaving; });
    // Listed before the wait, so a window that opens during the animation can still remove it.
    _leavingBubbles.push_back(bubble);
    co_await HideAndDestroy(bubble);
}

void TutorialViewController::DropLeavingBubbles() {
    for (const auto& bubble : std::exchange(_leavingBubbles, {})) {
        if (bubble) {
            bubble->GetNode().Destroy();
        }
    }
}

// Bubbles, hints and objects.

void TutorialViewController::ShowBubbleWithoutCharacter(Vec2 position, const std::string& localeId,
                                                        bool useAnchors, bool onlyText, float onlyTextWidth) {
    if (const auto old = std::exchange(_bubbleWithoutCharacter, nullptr)) {
        // Not awaited: the old bubble leaves while the new one comes in.
        Leave(old);
    }
    auto& bubble = _bubbleWithoutCharacterPrefab.Instantiate(_uiElementParent.Get());
    _bubbleWithoutCharacter = bubble;
    bubble.ShowBubble(position, localeId, useAnchors, onlyText, onlyTextWidth);
    // Read after `ShowBubble` has placed it; from here on `KeepClear` measures from this position.
    _bubbleWanted = bubble.GetNode().WorldPosition();
    // Run now rather than waiting for `LateUpdate`, so the bubble is not first seen over an
    // obstacle.
    KeepClear();
}

void TutorialViewController::ShowTapToContinue() {
    engine::tween::Kill(*_tapToContinue);
    // Must precede `KeepClear`, which passes over an inactive hint.
    _tapToContinue->GetNode().SetActive(true);
    KeepClear();
    engine::tween::Fade(*_tapToContinue, 1, 1.5f);
}

void TutorialViewController::ShowGameObjectInTutorial(const engine::Prefab& prefab) {
    // No reference is kept: `Inner_Clear` destroys whatever is still under this parent.
    prefab.Instantiate(_instantiatedGOParent.Get());
}

void TutorialViewController::MoveToTutorialCanvas(engine::Node& target) {
    target.SetParent(_instantiatedGOParent.Get(), true);
    // Marks the node as borrowed, so that clearing returns it instead of destroying it.
    _objectsFromUiCanvas.emplace_back(target);
    if (auto* windowTarget = target.GetComponent<ITutorialWindowTarget>()) {
        if (engine::Node* element = windowTarget->GetTutorialElement("")) {
            _guiTargets.emplace_back(element->AddComponent<CustomInputObject>());
        }
    }
}

void TutorialViewController::MoveBackToUiCanvas(engine::Node& target) {
    // Goes directly under the main canvas, whatever its parent was before.
    target.SetParent(&_mainCanvas->GetNode(), true);
}

// Clearing.

void TutorialViewController::Clear(float delay) {
    // Pointers and bubble go at once even with a delay; holes, markers and the hint wait for
    // `Inner_Clear`.
    Inner_ClearWithoutDelay();
    // A clearing left from an earlier call would otherwise strike again later, perhaps in the
    // middle of the next step.
    _clearCoroutine.Cancel();
    if (delay > 0) {
        _clearCoroutine = ClearLater(delay);
    } else {
        Inner_Clear();
    }
}

engine::Task<> TutorialViewController::ClearLater(float delay) {
    co_await engine::Delay(delay);
    Inner_Clear();
}

void TutorialViewController::Inner_ClearWithoutDelay() {
    _showPointersCoroutine.Cancel();
    HideArrow();
    HideHand();
    HideBubble();
    _handConfig.clear();
    _arrowConfig.clear();
    // Stops the watch on targets at once, so one that disappears during the delay no longer raises
    // the stop event.
    _activeGameObjects.clear();
}

// Can run again on an already cleared view: the lists are empty by then and the hint's home is
// unset.
void TutorialViewController::Inner_Clear() {
    _guiHole->Clear();
    for (const auto& hole : std::exchange(_guiHoleCopies, {})) {
        if (hole) {
            hole->GetNode().Destroy();
        }
    }
    _geometryHole->Clear();
    _softCallback = nullptr;
    for (const auto& marker : std::exchange(_guiTargets, {})) {
        if (marker) {
            // Removes the marker alone; the element it sits on belongs to the interface and stays.
            marker->DestroyComponent();
        }
    }
    for (const auto& handler : std::exchange(_tutorialPointerHandlers, {})) {
        if (handler) {
            handler->EnableResetable(false);
        }
    }
    // A fade still running would raise the alpha again after it is set to zero.
    engine::tween::Kill(*_tapToContinue);
    _tapToContinue->Alpha = 0;
    _tapToContinue->GetNode().SetActive(false);
    // Set only if `KeepClear` has placed the hint. Forgetting both values makes the next showing
    // measure its place afresh.
    if (_tapHome) {
        _tapToContinue->GetNode().Position = *std::exchange(_tapHome, std::nullopt);
        _tapWanted.reset();
    }
    // Has to come before the children are destroyed below, or the borrowed interface nodes would
    // be destroyed with them.
    for (const auto& object : std::exchange(_objectsFromUiCanvas, {})) {
        if (object) {
            MoveBackToUiCanvas(*object);
        }
    }
    _instantiatedGOParent->DestroyChildren();
}

}  // namespace moraine
