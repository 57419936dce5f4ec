#pragma once

#include "engine/core/scope.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace moraine {

class ISceneManager;
class LocationController;
class MoraineUserController;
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

private:
    void OpenReachedTabs();

    LocationController& _locationController;
    MoraineUserController& _userController;
    const MoraineSystemModel* _systemModel = nullptr;
    engine::Scope _subscriptions;
};

}  // namespace moraine
