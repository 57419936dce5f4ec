#pragma once

#include <any>

#include "engine/animation/tween.hpp"
#include "engine/core/event.hpp"
#include "foundation/logger.hpp"
#include "presentation/views/base_viewer_controller.hpp"
#include "presentation/views/view_ids.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace moraine {

class BaseWindowView;

class IWindowClosedCallbackReceiver {
public:
    virtual ~IWindowClosedCallbackReceiver() = default;
    virtual void OnWindowClosed(Window window, bool success) = 0;
};

// A window or panel: it animates in and out, and takes no clicks meanwhile. Its root needs a `CanvasGroup`;
// a `BaseWindowView` there gives it the standard animations.
class BaseUIController : public BaseViewerController {
    ENGINE_COMPONENT(BaseViewerController);

public:
    void Construct(ILogger<BaseUIController>& logger) { _logger = &logger; }

    engine::Task<> Hide() override;
    engine::Task<> Show() override;
    // How the view manager opens a window.
    virtual engine::Task<> Show(std::any args, IWindowClosedCallbackReceiver* windowClosedCallbackReceiver,
                                Window window);
    // True for a view that counts as shown only when it calls `TriggerShown`.
    virtual bool CustomAnimationDuration() const { return false; }
    // Called after a change of language, for texts that are built in code.
    virtual void TranslateTerms() {}

    bool ShowStarted() const { return _showStarted; }
    bool Shown() const { return _shown; }
    bool AnimationsComplete() const { return _animationsComplete; }
    // Calls `action` once: now, or at `TriggerShown` if the view has a custom animation duration.
    void WhenAnimationsComplete(const engine::Scope& owner, std::function<void()> action);
    bool UiActive() const;

    bool LocalLock() const { return _localLock; }
    void SetLocalLock(bool locked);
    void UpdateLock();
    // Otherwise clicks are unlocked half a second into the show.
    bool UnlockClickingAfterAnim() const { return _unlockClickingAfterAnim; }
    void SetUnlockClickingAfterAnim(bool value) { _unlockClickingAfterAnim = value; }

    engine::Event<> OnShow;  // the show has finished
    engine::Event<> OnHide;  // the hide has finished
    engine::Event<> ShowAnimationsComplete;
    bool HideInProcess = false;
    UiPanel ThisPanel = UiPanel::Empty;
    Window ThisWindow = Window::Empty;

protected:
    // Overrides call this one.
    void OnCreate() override { PrepareLinks(); }
    virtual void PrepareLinks();
    virtual void MakeShowAnimation(engine::Sequence sequence);
    virtual void MakeHideAnimation(engine::Sequence sequence);

    void TriggerShown();
    void TriggerCustomEvent(const std::string& /*eventName*/) {}

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<BaseWindowView> _view;
    bool _showStarted = false;

private:
    engine::Sequence StartShowSequence();
    float BuildShowAnimation(engine::Sequence sequence);
    void UnlockUnlessHiding();
    void EnableScrollRects(bool active);

    ILogger<BaseUIController>* _logger = nullptr;
    IWindowClosedCallbackReceiver* _windowClosedCallbackReceiver = nullptr;
    bool _shown = false;
    bool _animationsComplete = false;
    bool _unlockClickingAfterAnim = false;
    bool _localLock = false;
};

// Marks a view that means nothing without the argument that it is opened with.
class IViewWithArgument {
public:
    virtual ~IViewWithArgument() = default;
};

// A view that is opened with a `T`.
template <class T>
class BaseUIControllerOf : public BaseUIController, public IViewWithArgument {
public:
    using BaseUIController::Show;

    // Without an argument, or with one of another type, the view gets `T{}`.
    engine::Task<> Show(std::any args, IWindowClosedCallbackReceiver* windowClosedCallbackReceiver,
                        Window window) override {
        const T* given = std::any_cast<T>(&args);
        HandleArguments(given ? *given : T{});
        co_await BaseUIController::Show(std::move(args), windowClosedCallbackReceiver, window);
    }

    T Argument{};

protected:
    virtual void HandleArguments(const T& data) { Argument = data; }
    virtual T DefaultArgument() const { return T{}; }
};

// The dimmed backdrop behind a window.
class BlockingBackground : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);
};

}  // namespace moraine
