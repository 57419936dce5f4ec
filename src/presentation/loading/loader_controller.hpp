#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "presentation/views/view_ids.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class IConfigsController;
class IResourceManager;
class ISceneManager;
class ISceneResources;
class IViewManager;
class LoaderFactory;
class LoaderViewController;
class StatisticLoadingController;

// `loader.StartLoading(Scene::Core, {.ChangeViewFlag = false, .AwaitSeconds = 0})`; the defaults are a scene
// switch's.
struct LoadingOptions {
    bool ChangeViewFlag = true;  // hides the UI once the loads are done
    float AwaitSeconds = 0.5f;   // the least time that the start takes
    bool NeedToLoadResources = true;
    std::shared_ptr<ISceneResources> AdditionalResource = nullptr;
};

// Covers the game while it starts and changes scenes, and loads and releases the scenes' resources meanwhile.
class LoaderController : public engine::Scope {
public:
    LoaderController(IResourceManager& resourceManager, ISceneManager& sceneManager,
                     IViewManager& viewManager, StatisticLoadingController& statisticLoadingController,
                     IConfigsController& configsController, LoaderFactory& loaderFactory,
                     engine::Platform& platform);

    // While a screen is up, only waits for that screen's start. A failed start takes its screen down.
    engine::Task<> StartLoading(Scene scene, LoadingOptions options = {});
    // Called by the scene being shown.
    engine::Task<> EndLoad(Scene scene);
    // Never fails.
    engine::Task<> HideLoader();
    bool IsShowed() const { return _isLoaded; }

    void SetProgress(float progress);
    void ChangeInternalScene(Scene scene) { _scene = scene; }
    void UpdateViewTranslations();
    engine::Task<> ShowPacksLoading();
    engine::Task<> HidePacksLoading();
    void SetTop();
    void SetNotTop();

    // Calls back at once if the player has consented before, or else when they do. Ends when the callback
    // has run or the consent window is up.
    engine::Task<> TryShowGDPR(std::function<void()> onAccept);

    engine::Event<Scene> Showing;
    engine::Event<> Hidden;
    engine::Event<> FullHidden;

private:
    engine::Task<> Start(Scene scene, LoadingOptions options);
    engine::Task<> CoverAndLoad(Scene scene, LoadingOptions options);
    engine::Task<> LoadSceneResources(Scene scene);
    void ReleaseLeftScene(Scene left, Scene scene, const ISceneResources* stillNeeded);
    engine::Task<> TakeDown();
    engine::Task<> ShowConsent(std::function<void()> onAccept);

    IResourceManager& _resourceManager;
    ISceneManager& _sceneManager;
    IViewManager& _viewManager;
    StatisticLoadingController& _statisticLoadingController;
    IConfigsController& _configsController;
    LoaderFactory& _loaderFactory;
    engine::Platform& _platform;

    std::shared_ptr<ISceneResources> _additionalResource;
    engine::Ref<LoaderViewController> _loader;
    engine::Task<> _starting;
    engine::Task<> _hiding;
    bool _isLoaded = false;  // a loading screen is up
    Scene _scene = Scene::NONE;
};

}  // namespace moraine
