#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "presentation/resources/resource_group.hpp"

namespace moraine {

enum class StartConditionType { world, ui, custom, uiPanel };
BOOST_DESCRIBE_ENUM(StartConditionType, world, ui, custom, uiPanel)

// A question to the `ITutorialCustomConditionChecker` whose class is named `type`.
struct CustomStartCondition {
    std::string type;
    std::string param;
};
BOOST_DESCRIBE_STRUCT(CustomStartCondition, (), (type, param))

// A situation in which a tutorial may start: the subclass names the event, these members what must hold.
struct StartCondition {
    virtual ~StartCondition() = default;

    StartConditionType type = StartConditionType::world;
    std::optional<std::string> tutorialNotCompleted;
    std::optional<std::string> tutorialCompleted;
    std::optional<std::string> currentScene;
    std::optional<std::vector<ResourceGroup>> loadedExpansions;
    std::optional<CustomStartCondition> customStartCondition;
    int maxInstallVersion = -1;
    bool checkInternet = false;
};
BOOST_DESCRIBE_STRUCT(StartCondition, (),
                      (type, tutorialNotCompleted, tutorialCompleted, currentScene, loadedExpansions,
                       customStartCondition, maxInstallVersion, checkInternet))

// A scene other than the core has been shown, or another tutorial has ended.
struct WorldStartCondition : StartCondition {
    bool enableInPreShow = false;
};
BOOST_DESCRIBE_STRUCT(WorldStartCondition, (StartCondition), (enableInPreShow))

// A window has been shown or hidden.
struct UiStartCondition : StartCondition {
    std::string id;
    bool onClose = false;
    bool preShow = false;
};
BOOST_DESCRIBE_STRUCT(UiStartCondition, (StartCondition), (id, onClose, preShow))

// A `TutorialStartSignal` has been fired.
struct CustomEventStartCondition : StartCondition {
    std::string eventName;
};
BOOST_DESCRIBE_STRUCT(CustomEventStartCondition, (StartCondition), (eventName))

// A panel has been shown or hidden while no window is open.
struct UiPanelStartCondition : StartCondition {
    std::string id;
    bool onClose = false;
};
BOOST_DESCRIBE_STRUCT(UiPanelStartCondition, (StartCondition), (id, onClose))

}  // namespace moraine
