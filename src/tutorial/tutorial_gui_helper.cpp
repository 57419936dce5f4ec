/*
 * Resolves the names written in tutorial steps to live views, nodes and world positions, and
 * carries out step actions. A lookup goes from a target name to a controller, then to a node
 * through the tutorial interfaces that the controller or its components implement. An action
 * enters through DoAction, which waits, picks a branch by type and announces completion on the
 * signal bus, unless a branch throws first. Most of the work is coroutines that poll the view and
 * scene managers, so a call can span many frames.
 */
#include "tutorial/tutorial_gui_helper.hpp"

#include <stdexcept>

#include "engine/core/signal_bus.hpp"
#include "engine/core/time.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "tutorial/model/tutorials_model.hpp"
#include "tutorial/targets/tutorial_window_hub.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

using ActionType = TutorialStepAction::ActionType;

// The services are held by reference and not owned, so they must outlive this object and the tasks
// it has running.
TutorialGUIHelper::TutorialGUIHelper(IViewManager& viewManager, IResourceManager& resourceManager,
                                     engine::Lazy<TutorialController> tutorialController,
                                     ISceneManager& sceneManager, engine::SignalBus& signalBus,
                                     ILogger<TutorialGUIHelper>& logger)
    : _viewManager(viewManager),
      _resourceManager(resourceManager),
      _tutorialController(tutorialController),
      _sceneManager(sceneManager),
      _signalBus(signalBus),
      _logger(logger) {}

// Tries the name as a panel, then a window, then a scene. Only the first two wait. The name is
// taken by value because the coroutine still reads it after the caller's string may be gone.
engine::Task<engine::Ref<BaseViewerController>> TutorialGUIHelper::FindGuiTarget(std::string target,
                                                                                 float timeout) {
    const double start = engine::Time::Now();
    UiPanel panel{};
    Window window{};
    Scene scene{};
    const bool isPanel = TryConvertJsonToUiElementName(target, panel);
    const bool isWindow = !isPanel && TryConvertJsonToUiElementName(target, window);
    if (isPanel || isWindow) {
        // Asked again every frame, so that a view destroyed while it was showing is not taken.
        while (true) {
            BaseUIController* controller = isPanel ? _viewManager.Get(panel) : _viewManager.Get(window);
            if (controller && controller->Shown()) {
                co_return engine::Ref<BaseViewerController>(controller);
            }
            co_await engine::NextFrame();
            // Checked after the frame wait, so a view that is already showing is returned at once,
            // however short the timeout. With a start of 10 and a timeout of 2, the first frame
            // past 12 gives up.
            if (timeout > 0 && engine::Time::Now() > start + timeout) {
                co_return nullptr;
            }
        }
    }
    if (TryConvertJsonToUiElementName(target, scene)) {
        if (BaseViewerController* controller = _sceneManager.GetCurrentScene()) {
            co_return engine::Ref<BaseViewerController>(controller);
        }
    }
    // Reached by a name that is no panel, window or scene, and by a scene name while there is no
    // current scene controller. A timeout has already returned without logging.
    _logger.LogWarn("No found UIController for " + target);
    co_return nullptr;
}

engine::Task<engine::Ref<engine::Node>> TutorialGUIHelper::FindGuiElement(std::string target,
                                                                          std::string element,
                                                                          float timeout) {
    // The timeout covers only the wait for the view. The element is then looked up once, and a
    // null controller passes through the overload below as a null result.
    const engine::Ref<BaseViewerController> controller = co_await FindGuiTarget(std::move(target), timeout);
    co_return engine::Ref<engine::Node>(FindGuiElement(controller.Get(), element));
}

engine::Node* TutorialGUIHelper::FindGuiElement(BaseViewerController* controller,
                                                std::string_view elementName) {
    if (!controller) {
        return nullptr;
    }
    // The controller may implement the interface itself; if not, a component on it may. With
    // neither, the hub further down is not asked.
    auto* windowTarget = dynamic_cast<ITutorialWindowTarget*>(controller);
    if (!windowTarget) {
        windowTarget = controller->GetComponent<ITutorialWindowTarget>();
    }
    if (!windowTarget) {
        return nullptr;
    }
    engine::Node* element = nullptr;
    // A throw counts as not found: it is logged, `element` stays null, and the hub gets its turn.
    try {
        element = windowTarget->GetTutorialElement(elementName);
    } catch (const std::exception& error) {
        _logger.LogWarn(std::string("Can't get element, ") + error.what());
    }
    if (!element) {
        if (auto* hub = controller->GetComponent<TutorialWindowHub>()) {
            return hub->GetTutorialElement(elementName);
        }
    }
    return element;
}

std::optional<TutorialPosition> TutorialGUIHelper::FindPosInWorld(std::string_view element) {
    // The cast of a null scene gives null, so having no current scene ends in an empty result,
    // like a scene without tutorial positions.
    if (auto* target = dynamic_cast<ITutorialSceneTarget*>(_sceneManager.GetCurrentScene())) {
        return target->GetTutorialPos(element);
    }
    return std::nullopt;
}

// The action is taken by value so that it stays valid across the waits. A branch that finds
// nothing to do still reaches the signal at the end, while an exception skips it.
engine::Task<> TutorialGUIHelper::DoAction(TutorialStepAction action) {
    if (action.delay > 0) {
        co_await engine::Delay(action.delay);
    }
    UiPanel panel{};
    switch (action.type) {
        case ActionType::closeWindow:
            if (Window window{}; TryConvertJsonToUiElementName(action.target, window)) {
                _viewManager.Hide(window);
            }
            break;
        case ActionType::openWindow:
            co_await OpenWindow(action);
            break;
        case ActionType::customAction:
            co_await CustomAction(action);
            break;
        case ActionType::disableInput:
            _tutorialController->SetInputActive(false, true);
            break;
        case ActionType::enableInput:
            _tutorialController->SetInputActive(true, true);
            break;
        case ActionType::hidePanels:
            // Comes on top of the step's own delay: with a delay of 1, the panels hide about 1.2 s
            // after the call.
            co_await engine::Delay(0.2f);
            _viewManager.HidePanels(true);
            break;
        case ActionType::setPanelsActive:
            // Only the exact text "true" turns the panels on; "True" or an empty param turns them
            // off. The refresh is left out for a "silent" target or while a window is showing.
            _viewManager.SetShowPanels(action.param == "true");
            if (_viewManager.ShowPanels() && action.target != "silent" &&
                !_viewManager.IsShowingAnyWindow()) {
                _viewManager.UpdatePanelsForCurrentScene();
            }
            break;
        case ActionType::closePanel:
            if (TryConvertJsonToUiElementName(action.target, panel)) {
                _viewManager.Hide(panel, false);
            }
            break;
        case ActionType::showGameObject:
            ShowGameObject(action);
            break;
    }
    _signalBus.Fire(TutorialSignal{std::string(ActionCompleteEvent)});
}

// A window that needs an argument would open empty, and one without a template never opens: a step that
// waits for either would hold the player for good.
engine::Task<> TutorialGUIHelper::OpenWindow(TutorialStepAction action) {
    co_await engine::Delay(0.5f);
    Window window{};
    if (!TryConvertJsonToUiElementName(action.target, window)) {
        co_return;
    }
    engine::Prefab prefab;
    // A failed lookup becomes an empty prefab, so both ways of lacking a template end in the one
    // error below, which names the target.
    try {
        prefab = _resourceManager.GetPrefabByName(engine::EnumName(window),
                                                  _resourceManager.GetResourceGroup(window));
    } catch (const std::exception&) {
        prefab = {};
    }
    if (!prefab || !prefab.Has<BaseUIController>()) {
        throw std::runtime_error("The tutorial cannot open " + action.target + ": it has no template");
    }
    if (prefab.Has<IViewWithArgument>()) {
        throw std::runtime_error("The tutorial cannot open " + action.target + ": it needs an argument");
    }
    _viewManager.Show(window);
    if (action.param == "HideCurrent") {
        _viewManager.HideActiveWindow();
    }
}

engine::Task<> TutorialGUIHelper::CustomAction(TutorialStepAction action) {
    const engine::Task<> run = RunCustomAction(action.target, action.param);
    // The result is the index of the task that ended first, so 1 means the delay won. The limit
    // covers the search for the controller as well as the action, and cancelling ends a search
    // that would otherwise keep polling.
    if (co_await engine::WhenAny(run, engine::Delay(CustomActionTimeout)) == 1) {
        run.Cancel();
        throw std::runtime_error(fmt::format("The custom action {} of {} did not end in {} s", action.param,
                                             action.target, CustomActionTimeout));
    }
    // The run has already ended here, so this collects its outcome.
    co_await run;
}

engine::Task<> TutorialGUIHelper::RunCustomAction(std::string target, std::string param) {
    BaseViewerController* controller = co_await FindActionController(std::move(target));
    // A null controller, or one without the interface, leaves nothing to run, and the action
    // counts as done.
    if (auto* actions = dynamic_cast<ITutorialActionController*>(controller)) {
        co_await actions->CustomTutorialAction(std::move(param));
    }
}

// Waits for a window or panel only to exist, not to finish showing as FindGuiTarget does. The
// loops have no limit of their own and rely on the timeout in CustomAction.
engine::Task<BaseViewerController*> TutorialGUIHelper::FindActionController(std::string target) {
    Window window{};
    Scene scene{};
    UiPanel panel{};
    if (TryConvertJsonToUiElementName(target, window)) {
        while (!_viewManager.Get(window)) {
            co_await engine::NextFrame();
        }
        co_return _viewManager.Get(window);
    }
    if (TryConvertJsonToUiElementName(target, scene)) {
        // Waits until the named scene is the current one, so the controller returned is not that
        // of the scene being left.
        while (_sceneManager.CurrentScene() != scene) {
            co_await engine::Delay(0.1f);
        }
        co_return _sceneManager.GetCurrentScene();
    }
    if (TryConvertJsonToUiElementName(target, panel)) {
        while (!_viewManager.Get(panel)) {
            co_await engine::Delay(0.05f);
        }
        co_return _viewManager.Get(panel);
    }
    co_return nullptr;
}

void TutorialGUIHelper::ShowGameObject(const TutorialStepAction& action) {
    const std::optional<ResourceGroup> group = FindViewId<ResourceGroup>(action.param);
    // Here `param` names the resource group and `target` the prefab. An unknown or unloaded group
    // shows nothing, and no load is started for it.
    if (!group || !_resourceManager.IsResourceGroupLoaded(*group)) {
        return;
    }
    if (const engine::Prefab prefab = _resourceManager.GetPrefabByName(action.target, *group)) {
        _tutorialController->ShowGameObjectInTutorial(prefab);
    }
}

}  // namespace moraine
