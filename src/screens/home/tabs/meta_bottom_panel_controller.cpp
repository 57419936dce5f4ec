/*
 * Drives the tab bar: which tab is active, where the buttons stand and which window is open. Show
 * prepares the buttons from the config and the user's open tabs, then selects Home through
 * ChangeTab, the same path that taps take. ChangeTab reports the request, rejects tabs that can't
 * be entered, and then moves the buttons and swaps the windows. The positions are changed by
 * offsets, not computed from scratch, so they stay right only while _prevActiveTab, _moveStep and
 * each button's IsMoved match what is on screen.
 */
#include "screens/home/tabs/meta_bottom_panel_controller.hpp"

#include <set>
#include <utility>

#include "analytics/external/i_vibration_controller.hpp"
#include "analytics/statistic_actions_controller.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/config/meta_tabs_config.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/home/home_statistics.hpp"
#include "screens/home/tabs/bottom_panel_button.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

ENGINE_REGISTER(MetaBottomPanelController, _buttons, _windows, _activeSprite, _nonActiveSprite, _activeSize,
                _nonActiveSize, _activeColor, _nonActiveColor);

void MetaBottomPanelController::Construct(MoraineConfigsController& configsController,
                                          MoraineUserController& userController, ViewManager& viewManager,
                                          IVibrationController& vibrationController,
                                          engine::SignalBus& signalBus,
                                          StatisticActionsController& actionsController) {
    _configsController = &configsController;
    _userController = &userController;
    _viewManager = &viewManager;
    _vibrationController = &vibrationController;
    _signalBus = &signalBus;
    _actionsController = &actionsController;
}

// A table may name a tab many times, and the panel may show again: each button keeps one handler of the
// panel, so that a tap changes the tab once.
engine::Task<> MetaBottomPanelController::Show() {
    const std::vector<MetaTabs>& saved = _userController->GetState()->OpenTabsData.Tabs;
    // A set gives a quick lookup for each table row and absorbs tabs that were saved twice.
    const std::set<MetaTabs> openTabs(saved.begin(), saved.end());
    for (const MetaTabInfo& info : _configsController->GetModel()->MetaTabsConfig.MetaTabInfos) {
        BottomPanelButton* button = ButtonOf(info.MetaTab);
        if (!button) {
            continue;
        }
        button->Init(info, openTabs.contains(info.MetaTab));
        engine::Event<>& clicked = button->Button().OnClick;
        clicked.Unsubscribe(*this);
        clicked.Subscribe(*this, [this, tab = info.MetaTab] { ChangeTab(tab, false); });
    }
    // Must be set before ChangeTab, which shifts the buttons by it. Widths of 200 and 160 give a
    // step of 40.
    _moveStep = _activeSize.x - _nonActiveSize.x;
    // If Home is already the active tab from an earlier Show, this changes neither the buttons nor
    // the window.
    ChangeTab(MetaTabs::Home, true);
    return BaseUIController::Show();
}

void MetaBottomPanelController::ChangeTab(MetaTabs tab, bool isStart) {
    // Fired before the checks below, so the tutorial hears of requests for a closed or already
    // active tab too. The tap event is likewise sent for each tap, while the show event needs a
    // real change.
    _signalBus->Fire(TutorialSignal{"change_tab_" + engine::EnumName(tab)});
    if (!isStart) {
        _actionsController->SendActionsEvent(TabEvent("tap", tab));
    }
    const BottomPanelButton* button = ButtonOf(tab);
    // Rejecting the active tab matters for the layout as well: arranging it again would shift and
    // lift its button a second time.
    if (tab == _prevActiveTab || !button || !button->IsOpen()) {
        return;
    }
    ArrangeButtons(tab);
    // ArrangeButtons above still needs the old tab, so it is replaced only here; the exchange
    // hands the old one on as the tab to leave.
    SwitchWindow(std::exchange(_prevActiveTab, tab), tab);
    _actionsController->SendActionsEvent(TabEvent("show", tab));
    if (!isStart) {
        _vibrationController->VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    }
}

// The two tabs that change their width slide half a step, and those between them a whole one.
void MetaBottomPanelController::ArrangeButtons(MetaTabs activeTab) {
    // Relies on the order of the enum values matching the order of the buttons from left to right.
    const bool rightwards = activeTab > _prevActiveTab;
    // Take five tabs and a step of 40. Going from the first to the third moves the first by -20,
    // the second by -40 and the third by -20, while the last two stay where they are. Going back
    // adds the same amounts.
    const float step = rightwards ? -_moveStep : _moveStep;
    for (const auto& [tab, button] : _buttons) {
        if (!button) {
            continue;
        }
        float& x = button->Button().GetNode().Position.x;
        if (tab == activeTab) {
            x += step / 2;
        } else if (tab == _prevActiveTab || button->IsMoved != (activeTab > tab)) {
            // Besides the tab being left, only buttons whose side of the active tab changes get
            // here: IsMoved says where they were, the comparison where they now belong.
            x += tab == _prevActiveTab ? step / 2 : step;
            // The newly active tab keeps an outdated flag, which does no harm: it is rewritten
            // when that tab is left, before it is compared again.
            button->IsMoved = rightwards;
        }
        Restyle(*button, tab == activeTab);
    }
}

void MetaBottomPanelController::Restyle(BottomPanelButton& button, bool isActive) const {
    engine::Node& node = button.Button().GetNode();
    auto& background = node.RequireComponent<engine::Image>();
    background.Sprite = isActive ? _activeSprite : _nonActiveSprite;
    background.Color = isActive ? _activeColor : _nonActiveColor;
    node.Size = isActive ? _activeSize : _nonActiveSize;
    // Active adds its lift unconditionally, so this branch may run only once for each time a tab
    // becomes active. ChangeTab's check of the previous tab ensures that.
    if (isActive) {
        button.Active();
    } else {
        button.Disable();
    }
}

void MetaBottomPanelController::SwitchWindow(MetaTabs from, MetaTabs to) {
    // After quick taps the left tab's window may still be waiting for its turn.
    Window window = Window::Empty;
    _windows.TryGetValue(from, window);
    _viewManager->RemoveFromQueue(window);
    _viewManager->HideActiveWindow();
    // A tab with no window, or with Empty, just leaves the previous window hidden.
    if (_windows.TryGetValue(to, window) && window != Window::Empty) {
        _viewManager->Show(window);
    }
}

void MetaBottomPanelController::OpenIcon(MetaTabs tab) {
    if (BottomPanelButton* button = ButtonOf(tab)) {
        button->OpenIcon();
        // The signal is sent only if the tab has a button, and after the button counts as open, so
        // a listener can switch to the tab at once.
        _signalBus->Fire(TutorialSignal{"open_" + engine::EnumName(tab)});
    }
}

void MetaBottomPanelController::CloseIcon(MetaTabs tab) {
    if (BottomPanelButton* button = ButtonOf(tab)) {
        button->CloseIcon();
    }
}

void MetaBottomPanelController::OpenIconAnimation(MetaTabs tab) {
    // Plays the effect only; the tab can't be entered until OpenIcon is called.
    if (BottomPanelButton* button = ButtonOf(tab)) {
        button->OpenIconAnimation();
    }
}

void MetaBottomPanelController::ShowNotif(MetaTabs tab, bool value) {
    if (BottomPanelButton* button = ButtonOf(tab)) {
        button->ActiveNotif(value);
    }
}

engine::Node* MetaBottomPanelController::GetIconTransform(MetaTabs tab) const {
    const BottomPanelButton* button = ButtonOf(tab);
    // Null for a tab without a button, so callers have to check.
    return button ? &button->GetIconTransform() : nullptr;
}

engine::Node* MetaBottomPanelController::GetTutorialElement(std::string_view elementName) {
    const auto tab = ParseMetaTab(elementName);
    const BottomPanelButton* button = tab ? ButtonOf(*tab) : nullptr;
    // An unknown name and a tab without a button both end up at the bar's own node, so the
    // tutorial always gets a target.
    return button ? &button->Button().GetNode() : &GetNode();
}

BottomPanelButton* MetaBottomPanelController::ButtonOf(MetaTabs tab) const {
    engine::Ref<BottomPanelButton> button;
    _buttons.TryGetValue(tab, button);
    // Null if the tab isn't in the dictionary or its reference is empty. The callers treat both as
    // a tab to skip.
    return button.Get();
}

}  // namespace moraine
