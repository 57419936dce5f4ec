/*
 * Declares the manager that moves the game from one scene to the next. SwitchSceneAsync starts the
 * loading screen and then calls Show; Show runs Open, which leaves the old scene, records the way,
 * creates the new controller and awaits its own Show. Shows can overlap, so only the latest one
 * raises `SceneShown` or cleans up after a failure.
 */
#pragma once

#include <cstdint>
#include <exception>

#include "engine/core/container.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

class GameFailure;
class IViewManager;
class LoaderController;
class SceneFactory;

// Keeps the one open scene and remembers the way to it.
class SceneManager : public ISceneManager, public engine::Scope {
public:
    SceneManager(engine::Lazy<IViewManager> viewManager, engine::Lazy<LoaderController> loaderController,
                 SceneFactory& sceneFactory, GameFailure& gameFailure);

    const moraine::OpenScene& OpenScene() const override { return _openScene; }
    Scene PreviousScene() const override { return _previousScene; }
    Scene OpeningScene() const override { return _openingScene; }
    Scene LastMetaScene() const override { return _lastMetaScene; }
    Scene PreviousMetaScene() const override { return _previousMetaScene; }
    bool LoadingSceneInProgress() const { return _loadingSceneInProgress; }
    std::uint64_t WorldSceneShowCount() const { return _worldSceneShowCount; }
    bool WorldSceneShownOneTime() const { return _worldSceneShowCount < 2; }

    void DispatchPreShown() override { ScenePreShown.Raise(_openingScene); }
    engine::Task<> Show(Scene scene, bool needToRestartScene = false) override;
    engine::Task<> SwitchSceneAsync(Scene scene,
                                    std::shared_ptr<ISceneResources> resources = nullptr) override;

    engine::Task<> HideScene();
    Scene GetPrevScene() const;
    void ShowPrevScene(Scene prevScene = Scene::NONE);
    // Only forgets the open scene; it neither hides nor destroys the controller, which is the
    // caller's task.
    void ResetCurrentScene() { _openScene = {}; }

private:
    void LeaveOpenScene();
    engine::Task<> Open(Scene scene);
    void RememberWayTo(Scene scene);
    engine::Task<> GiveUpScene();
    void EndGameFor(const std::exception_ptr& failure);

    engine::Lazy<IViewManager> _viewManager;
    engine::Lazy<LoaderController> _loaderController;
    SceneFactory& _sceneFactory;
    GameFailure& _gameFailure;

    moraine::OpenScene _openScene;
    Scene _previousScene = Scene::NONE;
    // Set when Open begins and not cleared afterwards, so it still names the last scene asked for
    // once that scene is open.
    Scene _openingScene = Scene::NONE;
    Scene _lastMetaScene = Scene::Meta;
    Scene _previousMetaScene = Scene::Meta;
    // Goes up before the scene is created, so a meta scene that fails to open is counted too.
    std::uint64_t _worldSceneShowCount = 0;
    std::uint64_t _latestShow = 0;  // tells a show that a later one has overtaken it
    bool _loadingSceneInProgress = false;
    // Turns away a second SwitchSceneAsync until the first ends, by success or by exception. A
    // direct Show does not look at it.
    bool _switchingSceneInProcess = false;
};

}  // namespace moraine
