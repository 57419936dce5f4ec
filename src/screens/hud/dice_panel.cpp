/*
 * Runs the roll button and the arrow that hints at it. A press goes through RollNext, which asks
 * the game whether a roll is allowed, signals the tutorial, rolls, and takes the hint away. The
 * hint is driven by three flags that Update checks each frame: shown, pending until the button can
 * be pressed, or waiting for the idle timer. While the objectives popup plays, the button waits
 * below its place and then slides in, and only then is the hint considered.
 */
#include "screens/hud/dice_panel.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/core/time.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/reach.hpp"
#include "foundation/utils/version_origin.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/game_play_controller.hpp"
#include "presentation/widgets/animated_click_button.hpp"
#include "screens/hud/objectives_popup_view.hpp"
#include "screens/hud/stats_popup_view.hpp"
#include "tutorial/tutorial_activity.hpp"
#include "tutorial/tutorial_signals.hpp"
#include "tutorial/views/arrow_presenter.hpp"

namespace moraine {
namespace {

constexpr float SlideDistance = 1200;
constexpr float SlideTime = 1;
constexpr engine::Vec2 ArrowAboveButton{0, 205};  // in canvas units
constexpr float ArrowScale = 1.5f;

}  // namespace

ENGINE_REGISTER(DicePanel, rollButton, debugPanel, debugInputField, debugButton, diceInputField, statsPopup,
                objPopup, _arrowPresenter, _inactiveTime);

void DicePanel::Construct(GamePlayController& gamePlayController, DiceController& diceController,
                          engine::SignalBus& signalBus) {
    _gamePlayController = &gamePlayController;
    _diceController = &diceController;
    _signalBus = &signalBus;
}

void DicePanel::OnCreate() {
    debugPanel->SetActive(VersionOrigin::IsDevVersion());
    rollButton->Button().OnClick.Subscribe(*this, &DicePanel::RollNext);
    // A typed number goes straight to the dice controller, past RollNext, so it sends no tutorial
    // signal and leaves the hint alone. Text that does not parse does nothing.
    diceInputField->OnEndEdit.Subscribe(*this, [this](const std::string& text) {
        if (const std::optional<int> roll = engine::ParseInt(text)) {
            _diceController->RollNext(*roll);
        }
    });
    debugButton->OnClick.Subscribe(*this, &DicePanel::DebugEventClick);
    if (!TutorialActivity::Current().IsTutorialActive) {
        ShowObjectives();
    }
    BaseUIController::OnCreate();
    // Read after ShowObjectives has started, which is early enough: its CheckTutor runs only once
    // the popup and the slide are over.
    _needTutor = _gamePlayController->IsTutorLoc;
}

void DicePanel::OnFirstFrame() {
    rollButton->Button().Interactable = true;
}

// The hint points only at a button that a finger can press: whatever covers it (a window, a popup, the
// level's end) hides the hint, which comes back with the button, and holds the idle timer where it stands.
void DicePanel::Update() {
    if (!_needTutor || !(_tutorShow || _tutorPending || _startTimer)) {
        return;
    }
    if (!CanPressRoll()) {
        // HideTutor lowers _tutorShow only when the arrow has gone, so _tutorHiding keeps later
        // frames from starting the hiding again. The pending mark brings the hint back once the
        // button is free.
        if (_tutorShow && !_tutorHiding) {
            HideTutor();
            _tutorPending = true;
        }
        return;
    }
    // While the arrow is still hiding, ShowTutor returns at once and the mark stays, so this is
    // tried again each frame until the arrow can be shown.
    if (_tutorPending) {
        ShowTutor();
        return;
    }
    if (!_startTimer) {
        return;
    }
    _elapsedTime += engine::Time::Delta();
    if (_elapsedTime > _inactiveTime) {
        // Goes before ShowTutor because it also clears the pending mark, which ShowTutor may need
        // to set.
        DropTimer();
        ShowTutor();
    }
}

bool DicePanel::IsAvailable() const {
    // The reference is tested first, so a missing button makes the answer false instead of being
    // followed.
    return rollButton && rollButton->IsGroupInteractable() && rollButton->IsActiveAndEnabled() &&
           rollButton->Button().IsActiveAndEnabled() && !_isRollButtonAnimating;
}

bool DicePanel::CanPressRoll() const {
    return IsAvailable() && _gamePlayController->CanRoll(1) && engine::CanReach(rollButton->GetNode());
}

void DicePanel::SetInteractableButton(bool value) {
    rollButton->Interactable(value);
    rollButton->Active(value);
    if (!_needTutor || !value) {
        return;
    }
    // In round 1 the hint comes at once; from round 2 on the player first gets _inactiveTime
    // seconds. The count is not zeroed here, only in DropTimer.
    if (_gamePlayController->Round.Value() < 2) {
        ShowTutor();
    } else {
        _startTimer = true;
    }
}

void DicePanel::TryInvokeRoll() {
    if (IsAvailable()) {
        // Raises the click itself, so the roll passes the same checks in RollNext as a finger's
        // press.
        rollButton->Button().OnClick.Raise();
    }
}

engine::Task<> DicePanel::ShowStatsPopup(StatChanges stats) {
    return statsPopup->ShowPopupAsync(std::move(stats));
}

engine::Node* DicePanel::GetTutorialElement(std::string_view) {
    // The name is ignored: whatever element is asked for, the answer is the roll button.
    return &rollButton->GetNode();
}

void DicePanel::CheckTutor() {
    if (_needTutor) {
        ShowTutor();
    }
}

void DicePanel::DropTimer() {
    _elapsedTime = 0;
    _startTimer = false;
    _tutorPending = false;
}

void DicePanel::RollNext() {
    // A press that rolls nothing (the game is paused, say) leaves the tutorial and the hint as they are.
    if (!_gamePlayController->CanRoll(1)) {
        return;
    }
    _signalBus->Fire(TutorialSignal{"roll_dice"});
    _diceController->RollNext(0);
    if (_needTutor) {
        // Clears the pending mark too; otherwise Update would bring the hint back after the roll.
        DropTimer();
        HideTutor();
    }
}

void DicePanel::DebugEventClick() {
    _diceController->DebugEvent(debugInputField->Value());
}

engine::Task<> DicePanel::ShowObjectives() {
    engine::Node& button = rollButton->GetNode();
    // Taken before the button is moved, since the slide has to end here. With a rest position of
    // 300 the button starts at -900 and climbs back in one second.
    const float restY = button.Position.y;
    button.Position.y -= SlideDistance;
    SetRollButtonAnimating(true);
    co_await objPopup->ShowPopup();
    engine::tween::AnchorMoveY(button, restY, SlideTime).SetEase(engine::Ease::InOutCirc).OnComplete([this] {
        SetRollButtonAnimating(false);
        CheckTutor();
    });
}

void DicePanel::SetRollButtonAnimating(bool animating) {
    _isRollButtonAnimating = animating;
    // The flag stops TryInvokeRoll and the hint, while the canvas group stops fingers; a sliding
    // button needs both.
    rollButton->GetNode().RequireComponent<engine::CanvasGroup>().BlocksRaycasts = !animating;
}

// Held back while a tutorial runs, which has arrows of its own, and until the button can be pressed.
void DicePanel::ShowTutor() {
    if (_tutorShow || TutorialActivity::Current().IsTutorialActive) {
        return;
    }
    if (!CanPressRoll()) {
        _tutorPending = true;
        return;
    }
    _tutorPending = false;
    PointerConfig pointer;
    pointer.rotation = 180;
    // The offset is in canvas units and the target in world units, hence the scale: at a world
    // scale of 0.5 the arrow stands 102.5 above the button, not 205.
    const engine::Vec2 target =
        rollButton->GetNode().WorldPosition() + ArrowAboveButton * GetNode().WorldScale();
    pointer.targetPosition = {target.x, target.y};
    _arrowPresenter->ShowArrow({pointer}, "arrow", ArrowScale);
    _tutorShow = true;
}

engine::Task<> DicePanel::HideTutor() {
    if (_arrowPresenter->GetNode().IsActiveSelf()) {
        _tutorHiding = true;
        co_await _arrowPresenter->HideArrow();
        _tutorHiding = false;
        _arrowPresenter->GetNode().SetActive(false);
    }
    // Lowered last, so that ShowTutor cannot start a new arrow while the old one is still leaving.
    // If the arrow was already inactive, this happens at once.
    _tutorShow = false;
}

}  // namespace moraine
