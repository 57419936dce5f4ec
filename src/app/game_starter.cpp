/*
 * Takes the game from launch to its first scene as a chain of coroutines: languages, network
 * checks and resources, then consent, then the user's state and configs, then the scene. Some
 * links start the next one without awaiting it, and those go through EndGameIfFails, because no
 * caller is left to see their exceptions. The order matters: fonts must be loaded before FontDB is
 * filled, and the user's state before the first scene is chosen. That choice travels from
 * StartSystem to ShowFirstScene in _startScene.
 */
#include "app/game_starter.hpp"

#include <array>
#include <span>
#include <stdexcept>

#include "analytics/i_statistic_controller.hpp"
#include "analytics/statistic_capabilities_controller.hpp"
#include "analytics/statistic_gdpr_controller.hpp"
#include "analytics/statistic_loading_controller.hpp"
#include "app/controllers_initializer.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/game_failure.hpp"
#include "foundation/utils/version_origin.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "online/server/i_server_controller.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/resources/font_db.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/resources/i_scene_resources.hpp"
#include "presentation/resources/local_resource.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {
namespace {

constexpr std::array GroupsNeedToLoad{ResourceGroup::core, ResourceGroup::configs, ResourceGroup::fonts};
// Requested twice: LoadResources starts these loads without waiting, and StartSystem asks again
// and waits before the first scene is shown.
constexpr std::array GroupsNeedToLoadWithoutAwait{ResourceGroup::gui, ResourceGroup::vfx,
                                                  ResourceGroup::locations_images,
                                                  ResourceGroup::locations_backgrounds};

constexpr float InitialProgress = 0.1f;
constexpr float FirstGroupsProgress = 0.6f;
constexpr float UserLoadedProgress = 0.8f;

LocalResources LoadForGood(IResourceManager& resourceManager, std::span<const ResourceGroup> groups) {
    return resourceManager.LoadGroups({groups.begin(), groups.end()}, ResourceSource::Constant, "", true);
}

// For a request whose loads have all ended.
void RequireLoaded(const LocalResources& request) {
    // The exception names the first group that is not loaded and adds the reason if its handle has
    // one.
    for (const auto& resource : request.ResourcesList) {
        if (!resource->IsLoaded()) {
            const std::optional<std::string> error = resource->OperationHandle.Error();
            throw std::runtime_error(fmt::format("The start-up group {} failed to load{}",
                                                 resource->ResourceGroup, error ? ": " + *error : ""));
        }
    }
}

}  // namespace

GameStarter::GameStarter(LocaleController& localeController, StatisticGDPRController& statisticGdprController,
                         ISoftUpdateController& softUpdateController, LoaderController& loaderController,
                         IResourceManager& resourceManager, IServerController& serverController,
                         IExpansionController& expansionController, IConfigsController& configsController,
                         IUserController& userController,
                         StatisticLoadingController& statisticLoadingController,
                         ControllersInitializer& controllersInitializer, ISceneManager& sceneManager,
                         engine::Lazy<StartLevelController> startLevelController,
                         ILogger<GameStarter>& logger, IStatisticController& statisticController,
                         StatisticCapabilitiesController& capabilitiesController, engine::Platform& platform,
                         GameFailure& gameFailure)
    : _localeController(localeController),
      _statisticGdprController(statisticGdprController),
      _softUpdateController(softUpdateController),
      _loaderController(loaderController),
      _resourceManager(resourceManager),
      _serverController(serverController),
      _expansionController(expansionController),
      _configsController(configsController),
      _userController(userController),
      _statisticLoadingController(statisticLoadingController),
      _controllersInitializer(controllersInitializer),
      _sceneManager(sceneManager),
      _startLevelController(startLevelController),
      _logger(logger),
      _statisticController(statisticController),
      _capabilitiesController(capabilitiesController),
      _platform(platform),
      _gameFailure(gameFailure) {}

// The default language is loaded outside any guard, so a failure there reaches the caller of
// Start, while one inside StartGame goes to GameFailure.
void GameStarter::Start() {
    _localeController.LoadDefaultLanguage();
    engine::Guarded([this] { _localeController.SetStartLanguageFromPrefs(); });
    engine::Guarded([this] { SendEnterPointOnce(); });
    EndGameIfFails(StartGame());
}

void GameStarter::SendEnterPointOnce() {
    engine::Preferences& preferences = _platform.Prefs();
    if (preferences.HasKey(UserData::AlreadySendEnterPoint)) {
        return;
    }
    _statisticGdprController.SendGdprEvent("gdpr", "enterPoint", VersionOrigin::GetIntAppVersion());
    // Written after the event is sent, so if sending throws, the next launch tries again. The test
    // above looks for the key and not for its value.
    preferences.SetInt(UserData::AlreadySendEnterPoint, 1);
}

// The task is taken by value, so this coroutine owns it until it ends; callers pass temporaries
// and do not wait, and a reference would dangle.
engine::Task<> GameStarter::EndGameIfFails(engine::Task<> step) {
    try {
        co_await step;
    } catch (const std::exception& error) {
        _gameFailure.End(error);
    }
}

engine::Task<> GameStarter::StartGame() {
    co_await _localeController.LoadLanguages();
    // The loading screen and the resource manager are started here and awaited further down, so
    // their work overlaps the network checks.
    const engine::Task<> loadingScreen = _loaderController.StartLoading(
        Scene::Meta, {.ChangeViewFlag = false, .AwaitSeconds = 0, .NeedToLoadResources = false});
    const engine::Task<> resources = _resourceManager.Initialize();

    _logger.Log("check internet");
    // Only an answer of the time server means online; a first check still under way would count as online.
    // The wait is at most that check's time limit, and none when the host is empty.
    co_await _serverController.FirstCheck();
    if (_serverController.CheckInternet()) {
        _logger.Log("soft");
        co_await _softUpdateController.Check();
    }
    // Runs online and offline alike; just the check above depends on the connection.
    _softUpdateController.CheckFiles();

    _logger.Log("resourceManagerInitTask");
    co_await resources;
    _logger.Log("ExpansionController.Initialize");
    co_await _expansionController.Initialize();
    _logger.Log("loadTask");
    co_await loadingScreen;
    // Not awaited, so StartGame ends here and the loading goes on under its own failure handling.
    EndGameIfFails(LoadResources());
}

engine::Task<> GameStarter::LoadResources() {
    _logger.Log("Start loading resources");
    const LocalResources request = LoadForGood(_resourceManager, GroupsNeedToLoad);
    _loaderController.SetProgress(InitialProgress);
    // The second condition ends the loop when a load has failed: IsLoaded would then stay false
    // and the loop would never finish. RequireLoaded afterwards tells success from failure.
    while (!request.IsLoaded() && !request.LoadingTask().IsDone()) {
        co_await engine::NextFrame();
        _loaderController.SetProgress(request.Progress() * FirstGroupsProgress);
    }
    RequireLoaded(request);

    // The result is dropped, so a failure goes unnoticed here and is reported by the check in
    // StartSystem.
    LoadForGood(_resourceManager, GroupsNeedToLoadWithoutAwait);
    const auto fonts = _resourceManager.GetResourceGroup(ResourceGroup::fonts);
    if (!fonts) {
        throw std::runtime_error("The start-up group fonts is missing");
    }
    FontDB::Init(*fonts);
    AfterResLoaded();
}

void GameStarter::AfterResLoaded() {
    _configsController.Initialize();
    // Two wrappers are needed: the outer one covers the consent step itself, the inner one the
    // chain begun by the callback, which returns nothing and could not pass an exception on.
    EndGameIfFails(_loaderController.TryShowGDPR([this] { EndGameIfFails(ContinueAfterAcceptGDPR()); }));
}

engine::Task<> GameStarter::ContinueAfterAcceptGDPR() {
    // Must come before StartSystem, which reads the first-start flag from the user.
    _userController.LoadState();
    _configsController.LoadConfigs();
    _statisticController.Init();
    _capabilitiesController.SendCapabilities();

    co_await _localeController.SetStartCurrentLanguage();
    // Follows the language choice, so that the loading view takes its texts from the chosen
    // language.
    _loaderController.UpdateViewTranslations();
    for (IExpansionsLoader* loader : _expansionController.GetAllExpansionLoaders()) {
        loader->Init(VersionOrigin::IsPlayTestVersion());
    }
    _statisticGdprController.SendInstallOrEnter();
    _localeController.CheckState();
    _controllersInitializer.Initialize();
    co_await StartSystem();
}

engine::Task<> GameStarter::StartSystem() {
    _loaderController.SetProgress(UserLoadedProgress);
    // Reads the flag and clears it in one step, before the level load suspends. A first start goes
    // to Core with a level loaded; otherwise _startScene keeps its initial value, Meta.
    if (std::exchange(_userController.User()->IsFirstStart, false)) {
        _startScene = Scene::Core;
        co_await _startLevelController->LoadNextLevel();
    }
    _loaderController.ChangeInternalScene(_startScene);
    _loaderController.SetProgress(UserLoadedProgress);
    // A scene without a resource manager of its own yields null and has nothing to load here.
    if (ISceneResources* sceneResources = _resourceManager.GetSceneResourceManager(_startScene)) {
        co_await sceneResources->Load(_sceneManager.CurrentScene());
    }
    _loaderController.SetProgress(1);

    const LocalResources remaining = LoadForGood(_resourceManager, GroupsNeedToLoadWithoutAwait);
    co_await remaining.LoadingTask();
    RequireLoaded(remaining);

    // Started without waiting, so the loading event below may be sent before the scene has
    // finished showing.
    EndGameIfFails(ShowFirstScene());
    _statisticLoadingController.SendLoadingEventByMode("showWorld");
}

engine::Task<> GameStarter::ShowFirstScene() {
    co_await _sceneManager.Show(_startScene, true);
    // Reached once Show has completed; if it throws, the game is not marked as started and
    // EndGameIfFails takes over.
    _gameFailure.MarkStarted();
}

}  // namespace moraine
