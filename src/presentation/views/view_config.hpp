/*
 * Defines the questions the view code can ask about scenes, windows and panels, and the class that
 * answers them from maps and sets. Panel lists are handed out as references to stored data, so
 * looking one up copies nothing.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "presentation/views/view_ids.hpp"

namespace moraine {

// Panels in the order in which they are created, and so drawn.
using PanelSet = std::vector<UiPanel>;

// Says which panels go with each scene and window, and where each view is placed.
class IViewConfig {
public:
    virtual ~IViewConfig() = default;

    virtual const PanelSet& GetNeededPanels(Scene scene) const = 0;
    // Not const like its scene twin, because the answer may be added to the table on first use.
    virtual const PanelSet& GetNeededPanels(Window window) = 0;
    virtual bool WindowNeedsBack(Window window) const = 0;
    virtual bool WindowNotNeedSafeZone(Window window) const = 0;
    virtual bool PanelNotNeedSafeZone(UiPanel panel) const = 0;
    virtual bool IsWindowFullscreen(Window window) const = 0;
    virtual bool AlwaysTopPanel(UiPanel panel) const = 0;
    virtual bool AlwaysTopWindow(Window window) const = 0;
    // True for a panel that stays up when the panels are switched to a set that does not name it.
    virtual bool DontHideWhenUpdate(UiPanel panel) const = 0;
};

// The game's tables.
class ViewConfig : public IViewConfig {
public:
    ViewConfig();

    const PanelSet& GetNeededPanels(Scene scene) const override;
    const PanelSet& GetNeededPanels(Window window) override;
    bool WindowNeedsBack(Window window) const override;
    bool WindowNotNeedSafeZone(Window window) const override;
    bool PanelNotNeedSafeZone(UiPanel panel) const override;
    bool IsWindowFullscreen(Window window) const override;
    bool AlwaysTopPanel(UiPanel panel) const override;
    bool AlwaysTopWindow(Window window) const override;
    bool DontHideWhenUpdate(UiPanel panel) const override;

private:
    std::map<Scene, PanelSet> _scenesPanels;
    std::set<Window> _windowsWithoutBackground;
    // Starts with a list written out by hand and grows as windows that need the background are
    // asked for.
    std::map<Window, PanelSet> _windowsPanels;
    std::set<UiPanel> _panelsNotNeedSafeZone;
    std::set<UiPanel> _panelsAlwaysTop;
    std::set<Window> _windowsAlwaysTop;
    std::set<UiPanel> _panelsDontHideWithUpdate;
    std::set<Window> _windowsNotNeedSafeZone;
    std::set<Window> _fullscreenWindows;
};

}  // namespace moraine
