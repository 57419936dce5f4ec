/*
 * Runs the show and hide of a window or panel: each locks clicks, builds a sequence, waits for its
 * duration and then raises its event. The lock is kept in `_localLock`, and `UpdateLock` passes it
 * on to the canvas group and the scroll views. A hide sets `HideInProcess`, which keeps a show
 * that is still running from unlocking the view or raising `OnShow`.
 */
#include "presentation/views/base_ui_controller.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/scroll_view.hpp"
#include "presentation/views/base_window_view.hpp"

namespace moraine {

namespace {

constexpr float UnlockDelay = 0.5f;
constexpr float BrokenAnimationDuration = 0.5f;

}  // namespace

ENGINE_REGISTER(BaseUIController, _unlockClickingAfterAnim);
ENGINE_REGISTER(BlockingBackground);

void BaseUIController::PrepareLinks() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _view = GetComponent<BaseWindowView>();
}

engine::Task<> BaseUIController::Show(std::any, IWindowClosedCallbackReceiver* windowClosedCallbackReceiver,
                                      Window window) {
    ThisWindow = window;
    const engine::Task<> show = Show();
    // The plain `Show` clears the receiver as it starts, so it is stored only after that call.
    _windowClosedCallbackReceiver = windowClosedCallbackReceiver;
    return show;
}

engine::Task<> BaseUIController::Show() {
    SetLocalLock(true);
    _windowClosedCallbackReceiver = nullptr;
    _showStarted = true;

    const engine::Sequence sequence = StartShowSequence();
    const float duration = BuildShowAnimation(sequence);
    // With a show of 0.8 seconds, clicks come back 0.3 seconds before its end; with the flag set
    // they wait for the end.
    if (!_unlockClickingAfterAnim) {
        engine::After(*this, UnlockDelay, [this] { UnlockUnlessHiding(); });
    }
    co_await engine::Delay(duration);

    sequence.Kill(true);
    _shown = true;
    if (_unlockClickingAfterAnim) {
        UnlockUnlessHiding();
    }
    if (!HideInProcess) {
        OnShow.Raise();
    }
}

engine::Sequence BaseUIController::StartShowSequence() {
    const std::string name = GetNode().Name + "_show_anim";
    const engine::Sequence sequence(*this);
    _logger->Log(name + " was started");
    // With auto-kill off, the sequence stays until `Show` kills it after the wait. The callback
    // holds its own copies of the logger pointer and the name, so it does not reach into the
    // controller.
    sequence.SetAutoKill(false).OnKill([logger = _logger, name] { logger->Log(name + " was killed"); });
    return sequence;
}

float BaseUIController::BuildShowAnimation(engine::Sequence sequence) {
    // An override that throws must not end `Show` early, or the view would stay locked and
    // `OnShow` would never come. The error is logged and a fixed duration stands in.
    try {
        MakeShowAnimation(sequence);
        return sequence.Duration();
    } catch (const std::exception& error) {
        _logger->LogError(error.what());
        return BrokenAnimationDuration;
    }
}

engine::Task<> BaseUIController::Hide() {
    SetLocalLock(true);
    // Set before the wait, because the delayed unlock of a show may still fire during the hide.
    HideInProcess = true;
    const engine::Sequence sequence(*this);
    MakeHideAnimation(sequence);
    co_await engine::Delay(sequence.Duration());
    SetLocalLock(false);
    OnHide.Raise();
}

void BaseUIController::MakeShowAnimation(engine::Sequence sequence) {
    if (_view) {
        sequence.Append(_view->GetShowSequence());
    }
}

void BaseUIController::MakeHideAnimation(engine::Sequence sequence) {
    if (_view) {
        sequence.Append(_view->GetHideSequence());
    }
}

void BaseUIController::TriggerShown() {
    // Set before the event, so that a listener calling `WhenAnimationsComplete` gets its action
    // run at once.
    _animationsComplete = true;
    ShowAnimationsComplete.Raise();
}

void BaseUIController::WhenAnimationsComplete(const engine::Scope& owner, std::function<void()> action) {
    if (!CustomAnimationDuration() || _animationsComplete) {
        action();
        return;
    }
    // The callback ends its own subscription, but that handle exists only once `Subscribe`
    // returns, so both sides share it through a pointer.
    const auto subscription = std::make_shared<engine::Subscription>();
    *subscription = ShowAnimationsComplete.Subscribe(owner, [subscription, action] {
        subscription->End();
        action();
    });
}

bool BaseUIController::UiActive() const {
    return !GetNode().IsBeingDestroyed() && GetNode().IsActiveSelf() && !HideInProcess;
}

void BaseUIController::SetLocalLock(bool locked) {
    _localLock = locked;
    UpdateLock();
}

void BaseUIController::UpdateLock() {
    // Without a canvas group the lock is only remembered, and the scroll views are left alone.
    if (_canvasGroup) {
        _canvasGroup->Interactable = !_localLock;
        EnableScrollRects(!_localLock);
    }
}

void BaseUIController::UnlockUnlessHiding() {
    if (!HideInProcess) {
        SetLocalLock(false);
    }
}

void BaseUIController::EnableScrollRects(bool active) {
    for (engine::ScrollView* scrollView : GetNode().GetComponentsInChildren<engine::ScrollView>(true)) {
        scrollView->SetEnabled(active);
    }
}

}  // namespace moraine
