/*
 * Covers scene changes with a loader window and keeps the panels, and for one presenter the input,
 * in step with it. StartLoad prepares the view and waits for the window to show; EndLoad refreshes
 * the panels for the new scene and waits for the window to hide. State that is held back meanwhile
 * is given back by helpers that do nothing on a second call.
 */
#include "presentation/loading/scene_change_presenters.hpp"

#include "engine/scene/register.hpp"
#include "presentation/input/input_controller.hpp"
#include "presentation/loading/loader_windows.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

ENGINE_REGISTER(KarstLoaderPresenter, karstLoaderWindow);
ENGINE_REGISTER(KarstToWorldLoaderPresenter, karstLoaderWindow);
ENGINE_REGISTER(CrossSceneLoaderPresenter, crossSceneLoaderWindow);

engine::Task<> KarstLoaderPresenter::StartLoad() {
    _viewManager->SetShowPanels(false);
    co_await karstLoaderWindow->Show();
}

engine::Task<> KarstLoaderPresenter::EndLoad() {
    _viewManager->SetShowPanels(true);
    _viewManager->UpdatePanelsForCurrentScene();
    co_await karstLoaderWindow->Hide();
}

engine::Task<> KarstToWorldLoaderPresenter::StartLoad() {
    return karstLoaderWindow->Show();
}

engine::Task<> KarstToWorldLoaderPresenter::EndLoad() {
    // The old setting is saved before panels go off for the hiding. If it was true, it is true
    // again afterwards; if it was false, panels stay off.
    _showPanelsBefore = _viewManager->ShowPanels();
    _viewManager->SetShowPanels(false);
    co_await karstLoaderWindow->Hide();
    RestoreShowPanels();
    _viewManager->UpdatePanelsForCurrentScene();
}

void KarstToWorldLoaderPresenter::RestoreShowPanels() {
    // The exchange empties the saved value, so a later call cannot force an outdated setting on
    // the view.
    if (const auto before = std::exchange(_showPanelsBefore, std::nullopt)) {
        _viewManager->SetShowPanels(*before);
    }
}

void CrossSceneLoaderPresenter::Construct(IViewManager& viewManager, IInputController& inputController) {
    _viewManager = &viewManager;
    _inputController = &inputController;
}

bool CrossSceneLoaderPresenter::IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const {
    const auto isOutsideLevel = [](Scene scene) { return scene != Scene::NONE && scene != Scene::Core; };
    return isOutsideLevel(currentScene) && isOutsideLevel(newScene);
}

engine::Task<> CrossSceneLoaderPresenter::StartLoad() {
    SetInputBlocked(true);
    _viewManager->HidePanels();
    co_await crossSceneLoaderWindow->Show();
}

engine::Task<> CrossSceneLoaderPresenter::EndLoad() {
    co_await engine::NextFrame();
    _viewManager->UpdatePanelsForCurrentScene();
    co_await crossSceneLoaderWindow->Hide();
    // Input returns only after the window has finished hiding.
    SetInputBlocked(false);
}

void CrossSceneLoaderPresenter::SetInputBlocked(bool blocked) {
    // Only a change of state reaches the controller, so EndLoad followed by Release enables input
    // once.
    if (std::exchange(_inputBlocked, blocked) != blocked) {
        _inputController->SetInputEnabled(InputSource::CrossSceneLoader, !blocked);
    }
}

}  // namespace moraine
