/*
 * Declares the manager that decides which windows and panels are on screen. A window request opens
 * at once or waits in a queue sorted by priority, and the end of one window starts the next.
 * Opening a window normally switches the panels to its own set; when the last one closes with
 * nothing queued, the panels of the scene return. Views are listed by references that can go dead,
 * because a node may be destroyed from outside. Tick has to run regularly to clear such windows
 * and to restart an idle queue.
 */
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/core/container.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "presentation/views/view_config.hpp"

namespace engine {
class Canvas;
}

namespace moraine {

class CameraManager;
class ISceneManager;
class PanelFactory;
class SafeAreaComponent;
class WindowFactory;

// Shows windows one at a time from a queue, and keeps the panels in step with the scene and the window.
class ViewManager : public IViewManager, public engine::ITickable, public engine::Scope {
public:
    ViewManager(engine::Named<engine::Canvas, "UiCanvas"> canvas, IViewConfig& viewConfig,
                SafeAreaComponent& safeArea, CameraManager& cameraManager, WindowFactory& windowFactory,
                ISceneManager& sceneManager, PanelFactory& panelFactory, ILogger<ViewManager>& logger);

    void Tick() override;

    // Windows.
    using IViewManager::Show;
    // Opens at once when forced, or when nothing is showing or delayed; otherwise the request
    // joins the queue.
    void Show(Window window, std::any argument, const WindowOptions& options = {}) override;
    void Hide(Window window) override { AsyncHide(window); }
    // A second call for a window whose hide is still running returns without waiting for it.
    engine::Task<> AsyncHide(Window window);
    void HideActiveWindow() override { HideAsyncActiveWindow(); }
    engine::Task<> HideAsyncActiveWindow();
    // Also drops the queued and delayed requests for windows that belong to a level.
    void CloseLevelWindows() override;
    void ClearWindowsQueue();
    // Takes out one request, the oldest for this window; others for the same window stay.
    void RemoveFromQueue(Window window);

    bool IsShowing(Window window) const override;
    // A request still waiting out its delay counts too, which keeps Tick from starting the queue
    // meanwhile.
    bool IsShowingAnyWindow() const override { return !_openWindows.empty() || !_delayedRequests.empty(); }
    bool IsAnyWindowInQueue() const { return !_windowsQueue.empty(); }
    int OpenWindowsCount() const { return static_cast<int>(_openWindows.size()); }
    // Oldest first.
    std::vector<Window> ListedWindows() const;
    // The oldest open window.
    Window GetCurrentWindow() const;

    // Panels.
    BaseUIController* Show(UiPanel panel, engine::Node* parent = nullptr);
    // Null, with a warning, when the panel is open or still hiding.
    BaseUIController* Show(UiPanel panel, std::any argument,
                           IWindowClosedCallbackReceiver* closedCallbackReceiver = nullptr);
    void Hide(UiPanel panel, bool instant = false) override;
    void HidePanels(bool instant = false, const std::vector<UiPanel>& exceptPanels = {}) override;
    bool IsShowing(UiPanel panel) const override { return Find(panel) != nullptr; }
    // Open or hiding, oldest first.
    std::vector<UiPanel> ListedPanels() const;

    bool ShowPanels() const override { return _showPanels; }
    void SetShowPanels(bool show) override;
    void SwitchPanelsTo(Scene scene);
    void SwitchPanelsTo(Window window);
    void SwitchPanelsTo(const PanelSet& panels, bool instantHide = false, engine::Node* parent = nullptr);
    void UpdatePanelsForCurrentScene() override;
    // Skips the next `UpdatePanelsForCurrentScene`.
    void DontUpdatePanels() { _dontUpdatePanels = true; }
    // Hands back the pending skip and clears it, so it uses up what `DontUpdatePanels` set.
    bool UpdateAvailable() { return std::exchange(_dontUpdatePanels, false); }

    // The canvas and the camera.
    void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false) override;
    bool IsActive() const { return _activeFlag == 0; }
    void SetWorldActiveFlag(bool value);
    float SafeAreaAspect() const;
    engine::Canvas& GetCanvas() const { return _canvas; }

    // A copy of the template inside the safe area, at a world position.
    engine::Node& Instantiate(const engine::Prefab& prefab, engine::Vec2 position, bool isTop = false);
    template <class T>
    T& Instantiate(const engine::PrefabOf<T>& prefab, engine::Vec2 position, bool isTop = false) {
        return Instantiate(static_cast<const engine::Prefab&>(prefab), position, isTop)
            .template RequireComponent<T>();
    }

    bool LoadingSceneInProgress = false;

private:
    using Controller = engine::Ref<BaseUIController>;
    using Request = std::shared_ptr<const WindowArguments>;

    template <class Id>
    struct OpenView {
        // The id is kept beside the reference, since it is still needed once the view has been
        // destroyed.
        Id Type{};
        Controller View = nullptr;
    };
    using OpenWindow = OpenView<Window>;

    BaseUIController* Find(Window window) const override;
    BaseUIController* Find(UiPanel panel) const override;

    engine::Task<> ShowRequest(Request request);
    Controller CreateWindow(const Request& request);
    engine::Task<> PlayShow(Request request, Controller controller);
    engine::Task<> HideWindow(Window window);
    OpenWindow TakeForHide(Window window);
    bool RemoveWindow(const OpenWindow& entry);
    void GoOnAfter(Window goneWindow);
    void Abandon(const OpenWindow& entry);
    Request TakeBestRequest();
    bool HasBackground(Window window) const;
    bool AnyOpenWindowHasBackground() const;
    void Attempt(const std::function<void()>& step);

    BaseUIController& CreatePanel(UiPanel panel, engine::Node* parent);
    engine::Task<> WatchPanelShow(engine::Task<> show, Controller controller);
    engine::Task<> HidePanelAnimated(Controller controller);
    void RemovePanel(const Controller& controller);

    engine::Canvas& _canvas;
    IViewConfig& _viewConfig;
    SafeAreaComponent& _safeArea;
    CameraManager& _cameraManager;
    WindowFactory& _windowFactory;
    ISceneManager& _sceneManager;
    PanelFactory& _panelFactory;
    ILogger<ViewManager>& _logger;

    std::vector<OpenWindow> _openWindows;  // oldest first
    // Ordered by the enum value; requests for the same window keep their order of arrival.
    std::multimap<Window, Request> _windowsQueue;
    // Requests waiting out their delay; one that is erased from here is not shown when the delay
    // ends.
    std::vector<Request> _delayedRequests;
    std::set<Window> _windowsToHide;
    // Holds hiding panels too, so that showing one again can cut its hide short.
    std::vector<OpenView<UiPanel>> _openAndHidingUiPanels;
    bool _showPanels = true;
    bool _dontUpdatePanels = false;
    // One bit for each lock that is set; 0 means the UI is active.
    std::uint32_t _activeFlag = 0;
};

}  // namespace moraine
