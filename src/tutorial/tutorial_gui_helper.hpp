#pragma once

#include <optional>
#include <string>

#include "engine/core/container.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "foundation/logger.hpp"
#include "tutorial/tutorial_targets.hpp"

namespace engine {
class SignalBus;
}

namespace moraine {

class BaseViewerController;
class IResourceManager;
class ISceneManager;
class IViewManager;
class TutorialController;
struct TutorialStepAction;

// Connects tutorial steps to the screen: finds the panel, window or scene that a step names, the element
// on it, the world position on the scene, and runs the step's action.
class TutorialGUIHelper : public engine::Scope {
public:
    // A custom action that takes longer fails, so that a bad table cannot hold the game.
    static constexpr float CustomActionTimeout = 10;

    TutorialGUIHelper(IViewManager& viewManager, IResourceManager& resourceManager,
                      engine::Lazy<TutorialController> tutorialController, ISceneManager& sceneManager,
                      engine::SignalBus& signalBus, ILogger<TutorialGUIHelper>& logger);

    // Waits until the panel or window exists and has finished showing; a scene is answered at once. Null,
    // silently, after `timeout` seconds of game time (0 or less: no limit).
    engine::Task<engine::Ref<BaseViewerController>> FindGuiTarget(std::string target, float timeout);
    engine::Task<engine::Ref<engine::Node>> FindGuiElement(std::string target, std::string element,
                                                           float timeout);
    engine::Node* FindGuiElement(BaseViewerController* controller, std::string_view elementName);
    std::optional<TutorialPosition> FindPosInWorld(std::string_view element);

    // Fires "ActionComplete" when done; throws when the action cannot be done.
    engine::Task<> DoAction(TutorialStepAction action);

private:
    engine::Task<> OpenWindow(TutorialStepAction action);
    engine::Task<> CustomAction(TutorialStepAction action);
    engine::Task<> RunCustomAction(std::string target, std::string param);
    engine::Task<BaseViewerController*> FindActionController(std::string target);
    void ShowGameObject(const TutorialStepAction& action);

    IViewManager& _viewManager;
    IResourceManager& _resourceManager;
    engine::Lazy<TutorialController> _tutorialController;
    ISceneManager& _sceneManager;
    engine::SignalBus& _signalBus;
    ILogger<TutorialGUIHelper>& _logger;
};

}  // namespace moraine
