#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.hpp"
#include "engine/core/task.hpp"

namespace engine {
class Node;
}

namespace moraine {

// A window or panel, or a component on one, that has something to highlight.
class ITutorialWindowTarget {
public:
    virtual ~ITutorialWindowTarget() = default;
    // Null when it has no element of that name.
    virtual engine::Node* GetTutorialElement(std::string_view elementName) = 0;
};

struct TutorialPosition {
    engine::Vec2 Position{0};  // in the world
    float Scale = 1;
    // Half its diagonals, in the world, when the place is a diamond, as a board cell is: a spotlight there
    // keeps to that shape rather than light the places beside it.
    std::optional<engine::Vec2> Diamond;
};

// The one place that a scene has to highlight: the cell where the pin stops.
constexpr std::string_view TutorialStopCell = "stopCell";

// A scene controller that has places to highlight.
class ITutorialSceneTarget {
public:
    virtual ~ITutorialSceneTarget() = default;
    virtual std::optional<TutorialPosition> GetTutorialPos(std::string_view elementName) = 0;
};

// A window, panel or scene controller that runs a step's custom action.
class ITutorialActionController {
public:
    virtual ~ITutorialActionController() = default;
    virtual engine::Task<> CustomTutorialAction(std::string param) = 0;
};

// A role in the container: a service that answers custom start conditions. They name it by its class.
class ITutorialCustomConditionChecker {
public:
    virtual ~ITutorialCustomConditionChecker() = default;
    virtual std::string_view ClassName() const = 0;
    virtual bool IsTutorialStartConditionTrue(std::string_view param) = 0;
};

}  // namespace moraine
