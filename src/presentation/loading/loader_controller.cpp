/*
 * Runs the loading screen around a change of scene. StartLoading hands out one shared start, which
 * begins the loads, creates and prepares the screen, waits for the loads and then releases what
 * the old scene held. HideLoader, which EndLoad also uses, waits for that start before it takes
 * the screen down, and a failed start takes it down itself. `_isLoaded` is set from the moment a
 * start is accepted until the teardown is nearly through, while `_loader` is null until its prefab
 * has loaded, so the calls passed on to the screen do nothing before that.
 */
#include "presentation/loading/loader_controller.hpp"

#include "analytics/statistic_loading_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/utils/version_origin.hpp"
#include "presentation/loading/accept_policy.hpp"
#include "presentation/loading/loader_factory.hpp"
#include "presentation/loading/loader_view_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/resources/i_scene_resources.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

namespace {

constexpr float PauseWithoutScreen = 0.5f;

}  // namespace

LoaderController::LoaderController(IResourceManager& resourceManager, ISceneManager& sceneManager,
                                   IViewManager& viewManager,
                                   StatisticLoadingController& statisticLoadingController,
                                   IConfigsController& configsController, LoaderFactory& loaderFactory,
                                   engine::Platform& platform)
    : _resourceManager(resourceManager),
      _sceneManager(sceneManager),
      _viewManager(viewManager),
      _statisticLoadingController(statisticLoadingController),
      _configsController(configsController),
      _loaderFactory(loaderFactory),
      _platform(platform) {}

engine::Task<> LoaderController::StartLoading(Scene scene, LoadingOptions options) {
    // The exchange sets the flag and tells whether it was set before, so one caller starts and the
    // others share its task.
    if (!std::exchange(_isLoaded, true)) {
        _starting = {};  // a listener of `Showing` that asks again must not get an old outcome
        _starting = Start(scene, std::move(options));
    }
    return _starting;
}

engine::Task<> LoaderController::Start(Scene scene, LoadingOptions options) {
    // Kept because CoverAndLoad changes `_scene` midway, and a failed start has to put it back.
    const Scene left = _scene;
    std::exception_ptr failure;
    try {
        co_await CoverAndLoad(scene, options);
        co_return;
    } catch (...) {
        // A catch block can't contain co_await, so the exception is stored and thrown again after
        // the teardown.
        failure = std::current_exception();
    }
    _scene = left;
    co_await TakeDown();
    std::rethrow_exception(failure);
}

engine::Task<> LoaderController::CoverAndLoad(Scene scene, LoadingOptions options) {
    const std::shared_ptr<ISceneResources> extra = options.AdditionalResource;
    // The loads begin here and are awaited further down, so they run while the screen is being set
    // up.
    const engine::Task<> sceneLoad =
        options.NeedToLoadResources ? LoadSceneResources(scene) : engine::Task<>();
    const engine::Task<> extraLoad = extra ? extra->Load(scene) : engine::Task<>();
    // Counted from the beginning of the start: with 0.5 seconds and loads that take 2, the wait at
    // the end adds nothing.
    const engine::Task<> leastTime = engine::Delay(options.AwaitSeconds);

    Showing.Raise(scene);
    _statisticLoadingController.SendLoadingEventByMode(fmt::format("StartLoading_{}", scene));
    _loader = _loaderFactory.Create<LoaderViewController>(co_await _resourceManager.LoadPrefab("Loader"));
    engine::Log::Info(
        fmt::format("Loader shown in {:.2f} seconds since startup", engine::Time::UnscaledNow()));

    // Read after the wait for the prefab, so a ChangeInternalScene made during that wait counts.
    const Scene left = _scene;
    co_await _loader->Prepare(left, scene);
    // NONE is no scene to be in, so the current one is kept.
    if (scene != Scene::NONE) {
        _scene = scene;
    }
    co_await _loader->PlayStartAnimation();

    co_await sceneLoad;
    if (extra) {
        // The same object passed again is kept, since releasing it would drop what `extraLoad` is
        // loading.
        if (const auto previous = std::exchange(_additionalResource, extra); previous && previous != extra) {
            previous->Release(scene);
        }
        co_await extraLoad;
    }
    co_await leastTime;

    // A reload of the same scene releases nothing, or it would drop the resources just loaded.
    if (!VersionOrigin::IsPlayTestVersion() && left != scene) {
        ReleaseLeftScene(left, scene, extra.get());
    }
    if (_configsController.SystemModel() && options.ChangeViewFlag) {
        _viewManager.SetActiveFlag(LOCK_FLAGS::LOADER, false);
    }
    _statisticLoadingController.SendLoadingEventByMode(fmt::format("StartLoadingComplete_{}", scene));
}

engine::Task<> LoaderController::LoadSceneResources(Scene scene) {
    // A play-test build loads resources for Core alone.
    if (VersionOrigin::IsPlayTestVersion() && scene != Scene::Core) {
        return {};
    }
    const auto resources = _resourceManager.GetSceneResourceManager(scene);
    return resources ? resources->Load(scene) : engine::Task<>();
}

// `stillNeeded` is this start's extra resource, or null if it had none; in that case one stored by
// an earlier start is released too.
void LoaderController::ReleaseLeftScene(Scene left, Scene scene, const ISceneResources* stillNeeded) {
    if (const auto resources = _resourceManager.GetSceneResourceManager(left)) {
        resources->Release(scene);
    }
    if (_additionalResource && _additionalResource.get() != stillNeeded) {
        std::exchange(_additionalResource, nullptr)->Release(scene);
    }
}

engine::Task<> LoaderController::EndLoad(Scene scene) {
    _sceneManager.DispatchPreShown();
    // With no screen up there is nothing to hide, so this only pauses for half a second.
    if (!_isLoaded) {
        co_await engine::Delay(PauseWithoutScreen);
        co_return;
    }
    _statisticLoadingController.SendLoadingEventByMode(fmt::format("EndLoading_{}", scene));
    co_await _resourceManager.GetAllCurrentLoadingGroups().LoadingTask();
    co_await HideLoader();
}

engine::Task<> LoaderController::HideLoader() {
    // A start that is still running would lock the UI behind a screen that has gone.
    co_await engine::WaitUntil([this] { return _starting.IsDone(); });
    // A caller that comes during a teardown waits for that same one, and after a failed start
    // `_isLoaded` is already false, so no second teardown begins.
    if (_isLoaded && _hiding.IsDone()) {
        _hiding = TakeDown();
    }
    co_await _hiding;
}

engine::Task<> LoaderController::TakeDown() {
    engine::Guarded([this] { Hidden.Raise(); });
    _viewManager.SetActiveFlag(LOCK_FLAGS::LOADER, true, true);
    if (_loader) {
        // An error is logged and dropped here, because leaving early would keep `_isLoaded` set,
        // and later calls to StartLoading would only get the old task.
        try {
            co_await _loader->LoadEnd();
        } catch (...) {
            engine::LogCurrentException();
        }
    }
    // Destruction waits for the end of the frame, so the presenter is still there to be released.
    if (const auto loader = std::exchange(_loader, nullptr)) {
        engine::Guarded([&] { loader->Release(); });
        loader->GetNode().Destroy();
    }
    // Cleared before FullHidden is raised, so a listener can start the next loading at once.
    _isLoaded = false;
    engine::Guarded([this] { FullHidden.Raise(); });
}

void LoaderController::SetProgress(float progress) {
    if (_loader) {
        _loader->ProgressValue(progress);
    }
}

void LoaderController::UpdateViewTranslations() {
    if (_loader) {
        _loader->UpdateTranslations();
    }
}

engine::Task<> LoaderController::ShowPacksLoading() {
    if (_loader) {
        co_await _loader->SetBundlesLoaderPresenter();
    }
}

engine::Task<> LoaderController::HidePacksLoading() {
    if (_loader) {
        // The release must come first: Prepare selects a presenter anew, and the old one could
        // then no longer be reached through the screen.
        _loader->Release();
        co_await _loader->Prepare(Scene::NONE, Scene::Core);
    }
}

void LoaderController::SetTop() {
    if (_loader) {
        _loader->SetTop(true);
    }
}

void LoaderController::SetNotTop() {
    if (_loader) {
        _loader->SetTop(false);
    }
}

engine::Task<> LoaderController::TryShowGDPR(std::function<void()> onAccept) {
    // It is enough that the key exists, whatever its value.
    if (!_platform.Prefs().HasKey(AcceptPolicy::PreferenceKey) && !VersionOrigin::IsPlayTestVersion()) {
        return ShowConsent(std::move(onAccept));
    }
    // Calling an empty std::function throws, so a missing callback is skipped.
    if (onAccept) {
        onAccept();
    }
    return {};
}

engine::Task<> LoaderController::ShowConsent(std::function<void()> onAccept) {
    engine::Log::Info("Need Show GDPR Window");
    const engine::Prefab prefab = co_await _resourceManager.LoadPrefab("AcceptPolicy");
    _loaderFactory.Create<AcceptPolicy>(prefab).ShowWithParameters(std::move(onAccept));
}

}  // namespace moraine
