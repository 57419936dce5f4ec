#pragma once

#include "engine/core/task.hpp"
#include "foundation/logger.hpp"
#include "presentation/views/view_ids.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class ControllersInitializer;
class GameFailure;
class IConfigsController;
class IExpansionController;
class IResourceManager;
class ISceneManager;
class IServerController;
class ISoftUpdateController;
class IStatisticController;
class IUserController;
class LoaderController;
class LocaleController;
class StartLevelController;
class StatisticCapabilitiesController;
class StatisticGDPRController;
class StatisticLoadingController;

class IGameStarter {
public:
    virtual ~IGameStarter() = default;
    // Begins the start-up and returns at once.
    virtual void Start() = 0;
};

// The chain from the loading screen through consent to the first scene. A step that throws ends the game
// with its message (`GameFailure`), as a save that cannot be read does, rather than leave the player on the
// loading screen.
class GameStarter : public IGameStarter, public engine::Scope {
public:
    GameStarter(LocaleController& localeController, StatisticGDPRController& statisticGdprController,
                ISoftUpdateController& softUpdateController, LoaderController& loaderController,
                IResourceManager& resourceManager, IServerController& serverController,
                IExpansionController& expansionController, IConfigsController& configsController,
                IUserController& userController, StatisticLoadingController& statisticLoadingController,
                ControllersInitializer& controllersInitializer, ISceneManager& sceneManager,
                engine::Lazy<StartLevelController> startLevelController, ILogger<GameStarter>& logger,
                IStatisticController& statisticController,
                StatisticCapabilitiesController& capabilitiesController, engine::Platform& platform,
                GameFailure& gameFailure);

    void Start() override;

private:
    void SendEnterPointOnce();
    // Runs a step of the chain, and ends the game if it fails.
    engine::Task<> EndGameIfFails(engine::Task<> step);
    engine::Task<> StartGame();
    engine::Task<> LoadResources();
    void AfterResLoaded();
    engine::Task<> ContinueAfterAcceptGDPR();
    engine::Task<> StartSystem();
    engine::Task<> ShowFirstScene();

    LocaleController& _localeController;
    StatisticGDPRController& _statisticGdprController;
    ISoftUpdateController& _softUpdateController;
    LoaderController& _loaderController;
    IResourceManager& _resourceManager;
    IServerController& _serverController;
    IExpansionController& _expansionController;
    IConfigsController& _configsController;
    IUserController& _userController;
    StatisticLoadingController& _statisticLoadingController;
    ControllersInitializer& _controllersInitializer;
    ISceneManager& _sceneManager;
    engine::Lazy<StartLevelController> _startLevelController;
    ILogger<GameStarter>& _logger;
    IStatisticController& _statisticController;
    StatisticCapabilitiesController& _capabilitiesController;
    engine::Platform& _platform;
    GameFailure& _gameFailure;
    Scene _startScene = Scene::Meta;
};

}  // namespace moraine
