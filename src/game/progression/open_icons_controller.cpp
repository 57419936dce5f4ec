/*
 * Unlocks home tabs by comparing the current location with each tab's configured threshold. The
 * check runs just before the home scene is shown and records new tabs in the save, which the
 * tutorial condition then reads. IsOpenAtHome applies the same threshold without writing anything.
 */
#include "game/progression/open_icons_controller.hpp"

#include <algorithm>
#include <set>

#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/progression/location_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

OpenIconsController::OpenIconsController(ISceneManager& sceneManager, LocationController& locationController,
                                         MoraineUserController& userController)
    : _locationController(locationController), _userController(userController) {
    // Scenes that come before the configuration has loaded open nothing; the tabs catch up at the
    // next home scene.
    sceneManager.ScenePreShown.Subscribe(_subscriptions, [this](Scene scene) {
        if (scene == Scene::Meta && _systemModel) {
            OpenReachedTabs();
        }
    });
}

void OpenIconsController::OnModelLoaded(const ISystemModel& systemModel) {
    _systemModel = dynamic_cast<const MoraineSystemModel*>(&systemModel);
}

// Looks only at tabs already recorded in the save. A tab that is reached but not yet recorded
// counts for IsOpenAtHome, not here.
bool OpenIconsController::IsTutorialStartConditionTrue(std::string_view param) {
    const std::optional<MetaTabs> tab = ParseMetaTab(param);
    return tab && std::ranges::count(_userController.GetState()->OpenTabsData.Tabs, *tab) > 0;
}

bool OpenIconsController::IsOpenAtHome(MetaTabs tab) const {
    if (std::ranges::count(_userController.GetState()->OpenTabsData.Tabs, tab) > 0) {
        return true;
    }
    return _systemModel &&
           std::ranges::any_of(_systemModel->MetaTabsConfig.MetaTabInfos, [&](const MetaTabInfo& info) {
               return info.MetaTab == tab && IsReached(info);
           });
}

bool OpenIconsController::IsReached(const MetaTabInfo& tab) const {
    return _locationController.CurrentLocation().Index >= tab.CompletedWaveToOpen;
}

void OpenIconsController::OpenReachedTabs() {
    std::vector<MetaTabs>& openTabs = _userController.GetState()->OpenTabsData.Tabs;
    std::set<MetaTabs> open(openTabs.begin(), openTabs.end());
    for (const MetaTabInfo& tab : _systemModel->MetaTabsConfig.MetaTabInfos) {
        // The set holds what is open, so insert fails for a recorded or repeated tab and no
        // duplicate is appended. Tabs are never removed here, even if the current location falls
        // back.
        if (IsReached(tab) && open.insert(tab.MetaTab).second) {
            openTabs.push_back(tab.MetaTab);
            _userController.SaveUserData();
        }
    }
}

}  // namespace moraine
