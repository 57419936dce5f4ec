#pragma once

#include <typeinfo>

#include "engine/core/event.hpp"
#include "presentation/views/base_ui_controller.hpp"
#include "presentation/views/window_request.hpp"

namespace moraine {

// Opens and closes windows and panels.
class IViewManager {
public:
    virtual ~IViewManager() = default;

    // While false, panel switches do nothing.
    virtual bool ShowPanels() const = 0;
    virtual void SetShowPanels(bool show) = 0;
    // False takes the lock, which hides the UI and stops its input; true releases it.
    virtual void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false) = 0;

    virtual void HidePanels(bool instant = false, const std::vector<UiPanel>& exceptPanels = {}) = 0;
    virtual void UpdatePanelsForCurrentScene() = 0;
    virtual void Hide(Window window) = 0;
    virtual void Hide(UiPanel panel, bool instant = false) = 0;

    // The window opens within the call unless it is delayed or another is showing. The argument must be
    // exactly the `T` of its `BaseUIControllerOf<T>`.
    virtual void Show(Window window, std::any argument, const WindowOptions& options = {}) = 0;
    void Show(Window window, const WindowOptions& options = {}) { Show(window, std::any(), options); }
    virtual void HideActiveWindow() = 0;
    // Closes at once the windows that mean nothing without a level, and drops the requests for them.
    virtual void CloseLevelWindows() = 0;

    // Null when the view is not open; throws `std::bad_cast` when it is no `T`. Keep it in a `Ref`.
    template <class T = BaseUIController>
    T* Get(Window window) const {
        BaseUIController* controller = Find(window);
        return controller ? &dynamic_cast<T&>(*controller) : nullptr;
    }
    // Null when the panel is neither open nor hiding, or is no `T`.
    template <class T = BaseUIController>
    T* Get(UiPanel panel) const {
        return dynamic_cast<T*>(Find(panel));
    }

    virtual bool IsShowingAnyWindow() const = 0;
    virtual bool IsShowing(Window window) const = 0;
    virtual bool IsShowing(UiPanel panel) const = 0;

    engine::Event<Window> WindowShowing;
    engine::Event<Window> WindowShown;
    engine::Event<Window> WindowHidden;  // its hide has begun
    engine::Event<Window> WindowFullHidden;
    engine::Event<> WindowsQueueCompleted;
    engine::Event<UiPanel> PanelShown;
    engine::Event<UiPanel> PanelHidden;

private:
    virtual BaseUIController* Find(Window window) const = 0;
    virtual BaseUIController* Find(UiPanel panel) const = 0;
};

}  // namespace moraine
