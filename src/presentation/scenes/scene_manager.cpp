#include "presentation/scenes/scene_manager.hpp"

#include <fmt/format.h>

#include "engine/animation/tween.hpp"
#include "engine/core/log.hpp"
#include "foundation/utils/event_aggregator.hpp"
#include "foundation/utils/game_failure.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/scene_factory.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

SceneManager::SceneManager(engine::Lazy<IViewManager> viewManager,
                           engine::Lazy<LoaderController> loaderController, SceneFactory& sceneFactory,
                           GameFailure& gameFailure)
    : _viewManager(viewManager),
      _loaderController(loaderController),
      _sceneFactory(sceneFactory),
      _gameFailure(gameFailure) {}

engine::Task<> SceneManager::SwitchSceneAsync(Scene scene, std::shared_ptr<ISceneResources> resources) {
    if (std::exchange(_switchingSceneInProcess, true)) {
        co_return;
    }
    try {
        co_await _loaderController->StartLoading(scene, {.AdditionalResource = resources});
        co_await Show(scene);
    } catch (...) {
        _switchingSceneInProcess = false;
        throw;
    }
    _switchingSceneInProcess = false;
}

engine::Task<> SceneManager::Show(Scene scene, bool needToRestartScene) {
    if (!needToRestartScene && _openScene.Type == scene) {
        // No scene controller will come to end the loading screen, unless this scene's is still at work.
        if (!_loadingSceneInProgress && _loaderController->IsShowed()) {
            co_await _loaderController->HideLoader();
        }
        co_return;
    }

    const std::uint64_t thisShow = ++_latestShow;
    std::exception_ptr failure;
    try {
        co_await Open(scene);
    } catch (...) {
        failure = std::current_exception();
    }
    if (thisShow == _latestShow) {
        if (failure) {
            co_await GiveUpScene();
            EndGameFor(failure);
        } else {
            engine::Guarded([&] { SceneShown.Raise(scene); });
        }
    }
    // A listener may have begun the next show already.
    _loadingSceneInProgress = _loadingSceneInProgress && thisShow != _latestShow;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

engine::Task<> SceneManager::Open(Scene scene) {
    LeaveOpenScene();
    _openingScene = scene;
    if (IsSceneIsMeta(scene)) {
        ++_worldSceneShowCount;
    }
    engine::Guarded([&] { SceneShowing.Raise(scene); });

    _loadingSceneInProgress = true;
    _viewManager->HidePanels(true);
    RememberWayTo(scene);
    if (scene == Scene::NONE) {
        ResetCurrentScene();
        co_return;
    }
    _openScene.Set(scene, _sceneFactory.Create(scene));
    co_await _openScene.Controller->Show();
}

void SceneManager::LeaveOpenScene() {
    if (!_openScene.Controller) {
        return;
    }
    _openScene.Controller->Hide();
    if (_openScene.Type == Scene::Core) {
        _viewManager->CloseLevelWindows();
    }
    engine::tween::KillAll();
    // Listeners of the bus belong to a scene and must register again in the next.
    EventAggregator::ClearGlobalListeners();
    SceneHidden.Raise(_openScene.Type);
}

void SceneManager::RememberWayTo(Scene scene) {
    const Scene left = _openScene.Type;
    _previousScene = left;
    if (IsSceneIsMeta(scene)) {
        _lastMetaScene = scene;
    }
    if (IsSceneIsMeta(left) && _lastMetaScene != _previousMetaScene && _lastMetaScene != left) {
        _previousMetaScene = left;
    }
}

// A scene that cannot be shown leaves the player nothing to see or press, and no way home: the game cannot
// go on. A show that was cancelled is no failure.
void SceneManager::EndGameFor(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        _gameFailure.End(fmt::format("The scene {} cannot be shown: {}", _openingScene, error.what()));
    } catch (...) {
    }
}

// After a failed show, leaves nothing in the way of the next one.
engine::Task<> SceneManager::GiveUpScene() {
    if (_openScene.Controller) {
        _openScene.Controller->GetNode().Destroy();
    }
    ResetCurrentScene();
    _viewManager->CloseLevelWindows();
    _viewManager->HidePanels(true);
    if (_loaderController->IsShowed()) {
        co_await _loaderController->HideLoader();
    }
}

engine::Task<> SceneManager::HideScene() {
    return _openScene.Controller ? _openScene.Controller->Hide() : engine::Task<>();
}

Scene SceneManager::GetPrevScene() const {
    return std::max(_lastMetaScene, Scene::Meta);
}

void SceneManager::ShowPrevScene(Scene prevScene) {
    Show(std::max(prevScene == Scene::NONE ? _previousScene : prevScene, Scene::Meta));
}

}  // namespace moraine
