/*
 * Shows, hides and switches panels. A switch first opens what the wanted set lacks on screen and
 * then hides the listed panels that do not belong to it. A panel is listed from its creation until
 * its hide has finished, so one that is animating out is still found and can be replaced. If a
 * show or hide fails with an exception, the panel is removed before the error goes on.
 */
#include <algorithm>

#include "engine/core/log.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/safe_area_component.hpp"
#include "presentation/views/view_factories.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

// An open panel is not shown twice, but PanelShown is raised for it again once its animations are
// complete. One that is hiding is removed at once and made anew.
BaseUIController* ViewManager::Show(UiPanel panel, engine::Node* parent) {
    Controller controller = Find(panel);
    if (controller && controller->ShowStarted() && controller->HideInProcess) {
        RemovePanel(controller);
        return Show(panel);
    }
    if (!controller) {
        controller = CreatePanel(panel, parent);
    }
    if (!controller->ShowStarted()) {
        WatchPanelShow(controller->Show(), controller);
        controller->UpdateLock();
    }
    controller->WhenAnimationsComplete(*this, [this, panel] { PanelShown.Raise(panel); });
    return controller.Get();
}

BaseUIController* ViewManager::Show(UiPanel panel, std::any argument,
                                    IWindowClosedCallbackReceiver* closedCallbackReceiver) {
    if (IsShowing(panel)) {
        _logger.LogWarn(fmt::format("{} is already showing.", panel));
        return nullptr;
    }
    if (closedCallbackReceiver) {
        _logger.LogWarn(fmt::format("WARNING!!! {} dont call closedCallbackReceiver!", panel));
    }
    BaseUIController& controller = CreatePanel(panel, nullptr);
    WatchPanelShow(controller.Show(std::move(argument), closedCallbackReceiver, Window::Empty), controller);
    controller.UpdateLock();
    // Raised right away, whereas the overload without an argument waits for the animations.
    PanelShown.Raise(panel);
    return &controller;
}

BaseUIController& ViewManager::CreatePanel(UiPanel panel, engine::Node* parent) {
    // Entries of destroyed panels must go first: Find stops at the first entry with the id, so a
    // dead one in front would conceal the new panel.
    std::erase_if(_openAndHidingUiPanels, [](const auto& entry) { return !entry.View; });
    BaseUIController& controller =
        _panelFactory.Create(panel, parent ? *parent : _safeArea.GetParentForPanel(panel));
    controller.ThisPanel = panel;
    _openAndHidingUiPanels.push_back({panel, controller});
    return controller;
}

engine::Task<> ViewManager::WatchPanelShow(engine::Task<> show, Controller controller) {
    try {
        co_await show;
    } catch (const std::exception&) {
        RemovePanel(controller);
        throw;
    }
}

void ViewManager::Hide(UiPanel panel, bool instant) {
    const Controller controller = Find(panel);
    if (!controller) {
        return;
    }
    if (instant) {
        RemovePanel(controller);
    } else if (!controller->HideInProcess) {
        HidePanelAnimated(controller);
    }
    // For an animated hide this comes as the hide begins, not when the panel is gone.
    PanelHidden.Raise(panel);
}

engine::Task<> ViewManager::HidePanelAnimated(Controller controller) {
    try {
        controller->HideInProcess = true;  // also when the panel has a hide of its own
        co_await controller->Hide();
    } catch (...) {
        RemovePanel(controller);
        throw;
    }
    RemovePanel(controller);
}

void ViewManager::RemovePanel(const Controller& controller) {
    // Matched by reference and not by id: a hide that ends late must not take out a panel of the
    // same id that has replaced its own.
    std::erase_if(_openAndHidingUiPanels, [&](const auto& entry) { return entry.View == controller; });
    if (controller) {
        controller->GetNode().Destroy();
    }
}

void ViewManager::HidePanels(bool instant, const std::vector<UiPanel>& exceptPanels) {
    // ListedPanels returns a copy, which stays valid while Hide takes entries out.
    for (const UiPanel panel : ListedPanels()) {
        if (std::ranges::count(exceptPanels, panel) == 0) {
            Hide(panel, instant);
        }
    }
}

void ViewManager::SetShowPanels(bool show) {
    _logger.Log(fmt::format("ShowPanels: {}", show ? "True" : "False"));
    _showPanels = show;
}

void ViewManager::SwitchPanelsTo(Scene scene) {
    SwitchPanelsTo(_viewConfig.GetNeededPanels(scene));
}

void ViewManager::SwitchPanelsTo(Window window) {
    SwitchPanelsTo(_viewConfig.GetNeededPanels(window));
}

// With panels switched off this neither shows nor hides. Going from Meta to UpgradesWindow leaves
// MetaValuePanel and MetaSettingsButton open, keeps MetaBackground and MetaBottomPanel because
// they are exempt from hiding, and hides the others, such as PlayButton.
void ViewManager::SwitchPanelsTo(const PanelSet& panels, bool instantHide, engine::Node* parent) {
    if (!_showPanels) {
        return;
    }
    for (const UiPanel panel : panels) {
        // One broken panel is no reason to go without the others.
        engine::Guarded([&] { Show(panel, parent); });
    }
    for (const UiPanel panel : ListedPanels()) {
        if (std::ranges::count(panels, panel) == 0 && !_viewConfig.DontHideWhenUpdate(panel)) {
            Hide(panel, instantHide);
        }
    }
}

void ViewManager::UpdatePanelsForCurrentScene() {
    // Reading the skip also clears it, so a single update is left out.
    if (!std::exchange(_dontUpdatePanels, false)) {
        SwitchPanelsTo(_sceneManager.CurrentScene());
    }
}

BaseUIController* ViewManager::Find(UiPanel panel) const {
    const auto entry = std::ranges::find(_openAndHidingUiPanels, panel, &OpenView<UiPanel>::Type);
    return entry == _openAndHidingUiPanels.end() ? nullptr : entry->View.Get();
}

std::vector<UiPanel> ViewManager::ListedPanels() const {
    std::vector<UiPanel> panels;
    for (const auto& entry : _openAndHidingUiPanels) {
        panels.push_back(entry.Type);
    }
    return panels;
}

}  // namespace moraine
