/*
 * Declares a service that takes its five collaborators by reference and does its work in
 * Initialize rather than in its constructor.
 */
#pragma once

#include "engine/core/container.hpp"

namespace engine {
class Platform;
}

namespace moraine {

class CustomInputModule;
class IGameStarter;
class IServerController;
class IStatisticController;

// The last service to initialise: prepares the platform and hands over to the starter.
class GameInitializer : public engine::IInitializable {
public:
    // Just stores the references: making the object changes nothing on the platform or in the game
    // until Initialize is called. The five objects must outlive it.
    GameInitializer(IStatisticController& statisticController, IServerController& serverController,
                    CustomInputModule& customInputModule, IGameStarter& gameStarter,
                    engine::Platform& platform)
        : _statisticController(statisticController),
          _serverController(serverController),
          _customInputModule(customInputModule),
          _gameStarter(gameStarter),
          _platform(platform) {}

    void Initialize() override;

private:
    IStatisticController& _statisticController;
    IServerController& _serverController;
    CustomInputModule& _customInputModule;
    IGameStarter& _gameStarter;
    engine::Platform& _platform;
};

}  // namespace moraine
