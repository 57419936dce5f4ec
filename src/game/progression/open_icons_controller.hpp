#pragma once

#include "engine/core/scope.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/models/meta_tabs.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

class ISceneManager;
class LocationController;
class MoraineUserController;
struct MetaTabInfo;
struct MoraineSystemModel;

// Opens the home screen's tabs as the player reaches the locations that they wait for.
class OpenIconsController : public IOnSystemModelLoaded, public ITutorialCustomConditionChecker {
public:
    OpenIconsController(ISceneManager& sceneManager, LocationController& locationController,
                        MoraineUserController& userController);

    void OnModelLoaded(const ISystemModel& systemModel) override;

    std::string_view ClassName() const override { return "OpenIconsController"; }
    // Whether the tab of that name or number is open.
    bool IsTutorialStartConditionTrue(std::string_view param) override;
    // Whether the home screen that the player comes to next shows the tab: open already, or reached by the
    // current location, which opens it as the home screen comes.
    bool IsOpenAtHome(MetaTabs tab) const;

private:
    bool IsReached(const MetaTabInfo& tab) const;
    void OpenReachedTabs();

    LocationController& _locationController;
    MoraineUserController& _userController;
    const MoraineSystemModel* _systemModel = nullptr;
    engine::Scope _subscriptions;
};

}  // namespace moraine
