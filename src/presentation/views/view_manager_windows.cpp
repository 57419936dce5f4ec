/*
 * Carries window requests through the queue to the screen and off it again. ShowRequest waits out
 * a delay, creates the window and lists it; a hide marks the entry, waits for the animation,
 * removes it and lets GoOnAfter open the next request or restore the panels of the scene.
 * WindowHidden is raised as the hide begins, WindowFullHidden once the entry has left the list. A
 * window can vanish during a wait, so references are checked again afterwards, and the result of
 * RemoveWindow keeps the queue from being moved on twice.
 */
#include <algorithm>

#include "engine/core/log.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/safe_area_component.hpp"
#include "presentation/views/view_factories.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

namespace {

// Picks out the windows that CloseLevelWindows closes and whose waiting requests it drops.
bool NeedsLevel(Window window) {
    using enum Window;
    constexpr std::array levelWindows{KarstSettingsPanel, CoreCompletedWindow, LevelUpWindow,
                                      EventsWindow,       BattleWindow,        WheelOfFortune,
                                      LuckyMerchant,      TreasureWindow,      LuckTreasure};
    return std::ranges::count(levelWindows, window) > 0;
}

}  // namespace

void ViewManager::Tick() {
    // A window that went down with its parent must not hold up the queue.
    const auto lost = std::ranges::find_if(_openWindows, [](const OpenWindow& entry) { return !entry.View; });
    if (lost != _openWindows.end()) {
        // A copy, because removal shifts the list and the id is read again afterwards.
        Abandon(OpenWindow(*lost));
    }
    // Starts the queue when no closing window does so, as after CloseLevelWindows, which does not
    // call GoOnAfter.
    if (!IsShowingAnyWindow() && IsAnyWindowInQueue()) {
        ShowRequest(TakeBestRequest());
    }
}

void ViewManager::Show(Window window, std::any argument, const WindowOptions& options) {
    _logger.Log(fmt::format("Request to show win: {}", window));
    const auto request = std::make_shared<const WindowArguments>(
        WindowArguments{options, window, std::move(argument), !IsActive()});

    if (request->ForceOpen || !IsShowingAnyWindow()) {
        ShowRequest(request);
    } else {
        // Queued before the hide, since the end of that hide takes the next request from the
        // queue. That is the one with the lowest value: if RewardWindow (105) is waiting, it still
        // opens before a new BankWindow (116).
        _windowsQueue.emplace(window, request);
        if (!_openWindows.empty() && (request->WithHide == GetCurrentWindow() || request->WithHideCurrent)) {
            Hide(GetCurrentWindow());
            return;
        }
    }
    if (request->WithHide != Window::Empty) {
        RemoveFromQueue(request->WithHide);
    }
}

engine::Task<> ViewManager::ShowRequest(Request request) {
    if (request->DelaySec > 0) {
        // Keeps IsShowingAnyWindow true during the delay, so later requests queue up unless they
        // are forced.
        _delayedRequests.push_back(request);
        co_await engine::Delay(request->DelaySec);
        if (std::ranges::count(_delayedRequests, request) == 0) {
            co_return;  // its level has ended meanwhile
        }
    }

    OpenWindow entry{request->Type};
    try {
        entry.View = CreateWindow(request);
        _logger.Log(fmt::format("add window {}", entry.Type));
        // Leaves the delayed list just before the window is listed as open, so that
        // IsShowingAnyWindow has no gap between the two.
        std::erase(_delayedRequests, request);
        _openWindows.push_back(entry);
        entry.View->UpdateLock();
        _logger.Log(fmt::format("Show window {}", entry.Type));
        co_await PlayShow(request, entry.View);
    } catch (const std::exception&) {
        std::erase(_delayedRequests, request);
        // Goes on with the queue even if CreateWindow threw and nothing was listed.
        Abandon(entry);
        throw;
    }
    if (entry.View) {
        entry.View->WhenAnimationsComplete(*this, [this, window = entry.Type] { WindowShown.Raise(window); });
    }
}

ViewManager::Controller ViewManager::CreateWindow(const Request& request) {
    const Window window = request->Type;
    engine::Node& usualParent = _safeArea.GetParentForWindow(window);
    if (!request->BlockSwitchPanel) {
        SwitchPanelsTo(_viewConfig.GetNeededPanels(window), request->InstantHide, request->Parent.Get());
    }
    if (_viewConfig.WindowNeedsBack(window)) {
        // BlockSwitchPanel or SetShowPanels may have prevented the switch above, and the window
        // still needs its background. If that is already open, Show creates no second one.
        Show(UiPanel::BlockingBackground, &usualParent);
    }
    WindowShowing.Raise(window);
    return _windowFactory.Create(window, request->Parent ? *request->Parent : usualParent);
}

engine::Task<> ViewManager::PlayShow(Request request, Controller controller) {
    try {
        co_await controller->Show(request->Argument, request->ClosedCallbackReceiver, request->Type);
    } catch (const engine::Cancelled&) {
        // A cancelled show does not count as a failure, so ShowRequest must not abandon the window
        // for it.
        co_return;
    }
    // Checked after the wait: a hide in the meantime has already turned the world back on, and
    // turning it off now would leave it hidden.
    if (controller && controller->UiActive() && _viewConfig.IsWindowFullscreen(request->Type)) {
        SetWorldActiveFlag(false);
    }
}

engine::Task<> ViewManager::HideAsyncActiveWindow() {
    _logger.Log("HideActiveWindow");
    return _openWindows.empty() ? engine::Task<>() : AsyncHide(GetCurrentWindow());
}

engine::Task<> ViewManager::AsyncHide(Window window) {
    if (_windowsToHide.insert(window).second) {
        co_await HideWindow(window);
        _windowsToHide.erase(window);
    }
}

engine::Task<> ViewManager::HideWindow(Window window) {
    const OpenWindow entry = TakeForHide(window);
    if (!entry.View) {
        co_return;
    }
    try {
        WindowHidden.Raise(window);
        _logger.Log(fmt::format("WindowHidden {}", window));
        if (_viewConfig.IsWindowFullscreen(window)) {
            SetWorldActiveFlag(true);
        }
        co_await entry.View->Hide();
    } catch (const engine::Cancelled&) {
        // Destroyed half-way, which is as good as hidden.
    } catch (const std::exception& error) {
        // Logged and not rethrown, so a window whose hide failed is still removed.
        _logger.LogError(std::string("ViewManager exception! ") + error.what());
    }
    // False when the window was removed during the animation, for example by Tick, which has then
    // moved the queue on itself.
    if (RemoveWindow(entry)) {
        GoOnAfter(window);
    }
}

// Marks the oldest live window of this type that is not hiding yet, so that a later hide cannot
// pick it again. The result is empty if there is none.
ViewManager::OpenWindow ViewManager::TakeForHide(Window window) {
    _logger.Log(fmt::format("Try to hide window {}", window));
    const auto found = std::ranges::find_if(_openWindows, [window](const OpenWindow& entry) {
        return entry.Type == window && entry.View && !entry.View->HideInProcess;
    });
    const OpenWindow taken = found == _openWindows.end() ? OpenWindow() : *found;
    if (taken.View) {
        taken.View->HideInProcess = true;
    }
    _logger.Log(fmt::format("windowForHide.window = {} windowForHide.contrller = {}", taken.Type,
                            taken.View ? taken.View->GetNode().Name : ""));
    return taken;
}

// False if the window had been removed already.
bool ViewManager::RemoveWindow(const OpenWindow& entry) {
    // Compared by view, since two windows of one type can be open.
    const auto listed = std::ranges::find(_openWindows, entry.View, &OpenWindow::View);
    if (listed == _openWindows.end()) {
        return false;
    }
    if (entry.View) {
        entry.View->GetNode().Destroy();
    }
    _logger.Log(fmt::format("pre remove window {}", entry.Type));
    _openWindows.erase(listed);
    _logger.Log(fmt::format("post remove window {}", entry.Type));
    Attempt([&] { WindowFullHidden.Raise(entry.Type); });
    _logger.Log(fmt::format("WindowFullHidden {}", entry.Type));
    return true;
}

// Hands the screen to the next request, or back to the scene.
void ViewManager::GoOnAfter(Window goneWindow) {
    // Taken before the background is decided, because the next window may need it. When BankWindow
    // follows RewardWindow the background stays; when DetailsWindow follows and no open window
    // uses it, it goes.
    const Request next = TakeBestRequest();
    if (!next) {
        Attempt([this] { WindowsQueueCompleted.Raise(); });
    }
    if (HasBackground(goneWindow) && !(next && HasBackground(next->Type)) && !AnyOpenWindowHasBackground()) {
        Attempt([this] { Hide(UiPanel::BlockingBackground); });
    }
    if (next) {
        ShowRequest(next);
    } else if (_openWindows.empty()) {
        Attempt([this] { SwitchPanelsTo(_sceneManager.CurrentScene()); });
    }
}

// Clears away a window that failed to show, or that was destroyed from outside.
void ViewManager::Abandon(const OpenWindow& entry) {
    // A destroyed view is not equal to an empty reference. This tells a window that was never
    // made, and so never listed, from one that another path has already removed.
    const bool neverCreated = entry.View == Controller();
    if (RemoveWindow(entry) || neverCreated) {
        GoOnAfter(entry.Type);
    }
}

void ViewManager::CloseLevelWindows() {
    std::erase_if(_windowsQueue, [](const auto& entry) { return NeedsLevel(entry.first); });
    std::erase_if(_delayedRequests, [](const Request& request) { return NeedsLevel(request->Type); });

    bool closedAny = false;
    // Works on a copy, as RemoveWindow erases entries and listeners may change the list.
    for (const auto snapshot = _openWindows; const OpenWindow& entry : snapshot) {
        if (!NeedsLevel(entry.Type)) {
            continue;
        }
        // A window that is already hiding is past its WindowHidden, so the event is not raised
        // twice.
        if (entry.View && !std::exchange(entry.View->HideInProcess, true)) {
            Attempt([&] { WindowHidden.Raise(entry.Type); });
        }
        // RemoveWindow stands first so that it still runs once closedAny is true.
        closedAny = RemoveWindow(entry) || closedAny;
    }
    if (closedAny && !AnyOpenWindowHasBackground()) {
        Hide(UiPanel::BlockingBackground, true);
    }
}

// One failing listener or panel must not leave the remaining steps of a hide undone.
void ViewManager::Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        _logger.LogError(std::string("ViewManager exception! ") + error.what());
    }
}

void ViewManager::ClearWindowsQueue() {
    _logger.Log("ClearWindowsQueue");
    _windowsQueue.clear();
}

void ViewManager::RemoveFromQueue(Window window) {
    if (_windowsQueue.contains(window)) {
        // lower_bound finds the oldest of equal entries; erasing by key would drop them all.
        _windowsQueue.erase(_windowsQueue.lower_bound(window));
    }
}

ViewManager::Request ViewManager::TakeBestRequest() {
    // The map is sorted by value, so begin is the lowest one and the oldest among equals. Null
    // when the queue is empty.
    return _windowsQueue.empty() ? nullptr : _windowsQueue.extract(_windowsQueue.begin()).mapped();
}

bool ViewManager::HasBackground(Window window) const {
    return std::ranges::count(_viewConfig.GetNeededPanels(window), UiPanel::BlockingBackground) > 0;
}

bool ViewManager::AnyOpenWindowHasBackground() const {
    return std::ranges::any_of(_openWindows,
                               [this](const OpenWindow& entry) { return HasBackground(entry.Type); });
}

BaseUIController* ViewManager::Find(Window window) const {
    const auto entry = std::ranges::find(_openWindows, window, &OpenWindow::Type);
    return entry == _openWindows.end() ? nullptr : entry->View.Get();
}

// Counts a window that is hiding, and one whose view was destroyed until Tick clears it.
bool ViewManager::IsShowing(Window window) const {
    return std::ranges::count(_openWindows, window, &OpenWindow::Type) > 0;
}

std::vector<Window> ViewManager::ListedWindows() const {
    std::vector<Window> windows;
    for (const OpenWindow& entry : _openWindows) {
        windows.push_back(entry.Type);
    }
    return windows;
}

Window ViewManager::GetCurrentWindow() const {
    return _openWindows.empty() ? Window::Empty : _openWindows.front().Type;
}

}  // namespace moraine
