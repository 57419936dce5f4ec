/*
 * Holds the tables that say which panels go with a scene or window, and answers questions about
 * single ids by looking them up in sets. The constructor fills the tables and the lookups read
 * them. A window's panel list is the exception: it is completed when first asked for, with the
 * blocking background added unless the window is listed as going without. An id missing from a set
 * gets the default, which is true for needing a background and false for the other questions.
 */
#include "presentation/views/view_config.hpp"

#include <algorithm>

namespace moraine {

namespace {

const PanelSet NoPanels;

// A missing key yields the shared empty list, which outlives the call, so no reference to a
// temporary is returned.
template <class Key>
const PanelSet& PanelsOf(const std::map<Key, PanelSet>& table, Key key) {
    const auto entry = table.find(key);
    return entry == table.end() ? NoPanels : entry->second;
}

}  // namespace

ViewConfig::ViewConfig() {
    {
        using enum UiPanel;
        _scenesPanels = {
            {Scene::Meta,
             {MetaBackground, MetaChestsPanel, MetaProfilePanel, MetaBottomPanel, MetaPowerPanel,
              MetaSettingsButton, MetaLocationNamePanel, PlayButton, MetaMoraine, MetaValuePanel}},
            {Scene::Core,
             {DicePanel, CoreStatsPanel, CoreProgressBar, CoreSettingsButton, CoreTutorHelper, SpeedButton,
              PauseButton, KarstSettingsButton}},
        };
        _windowsPanels = {{Window::UpgradesWindow, {MetaValuePanel, MetaSettingsButton}}};
        _panelsNotNeedSafeZone = {UpgradesPanel, SpeedButton,    PauseButton,
                                  DamagePanel,   CoreStatsPanel, CoreTutorHelper};
        _panelsAlwaysTop = {MetaBottomPanel,    EquipItemPanel,     TextPopup,         LevelUpPanel,
                            MetaSettingsButton, CoreSettingsButton, CoreSettingsPopup, MetaReloadPopup};
        _panelsDontHideWithUpdate = {MetaBackground, MetaBottomPanel};
    }
    using enum Window;
    // The UiPanel names stay inside the block above because both enums have an Empty, and two
    // using enum declarations in one scope would clash over it.
    _windowsWithoutBackground = {DetailsWindow,  OpenIconWindow, HeroWindow,   UpgradesWindow,
                                 LevelUpWindow,  EventsWindow,   LuckTreasure, LuckyMerchant,
                                 WheelOfFortune, TreasureWindow, BattleWindow};
    _windowsAlwaysTop = {SettingsPanel,          DetailsWindow,          OpenIconWindow,
                         RewardWindow,           SurveyStartWindow,      SurveyRateWindow,
                         SurveyPositiveFeedback, SurveyNegativeFeedback, SurveyDone,
                         AchievementsWindow,     DailyQuestsWindow,      MergeWindow,
                         MergeRewardWindow};
    _windowsNotNeedSafeZone = {CoreCompletedWindow, KarstSettingsPanel};
}

const PanelSet& ViewConfig::GetNeededPanels(Scene scene) const {
    return PanelsOf(_scenesPanels, scene);
}

// Not const, since the first request for a window may insert its list. BankWindow has no entry at
// first: the call creates one holding BlockingBackground, and a second call finds it there and
// adds nothing. DetailsWindow goes without a background, so it gets the empty list and no entry.
const PanelSet& ViewConfig::GetNeededPanels(Window window) {
    if (WindowNeedsBack(window)) {
        PanelSet& panels = _windowsPanels.try_emplace(window).first->second;
        if (std::ranges::count(panels, UiPanel::BlockingBackground) == 0) {
            panels.push_back(UiPanel::BlockingBackground);
        }
    }
    return PanelsOf(_windowsPanels, window);
}

bool ViewConfig::WindowNeedsBack(Window window) const {
    return !_windowsWithoutBackground.contains(window);
}

bool ViewConfig::WindowNotNeedSafeZone(Window window) const {
    return _windowsNotNeedSafeZone.contains(window);
}

bool ViewConfig::PanelNotNeedSafeZone(UiPanel panel) const {
    return _panelsNotNeedSafeZone.contains(panel);
}

bool ViewConfig::IsWindowFullscreen(Window window) const {
    return _fullscreenWindows.contains(window);
}

bool ViewConfig::AlwaysTopPanel(UiPanel panel) const {
    return _panelsAlwaysTop.contains(panel);
}

bool ViewConfig::AlwaysTopWindow(Window window) const {
    return _windowsAlwaysTop.contains(window);
}

bool ViewConfig::DontHideWhenUpdate(UiPanel panel) const {
    return _panelsDontHideWithUpdate.contains(panel);
}

}  // namespace moraine
