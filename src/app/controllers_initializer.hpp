#pragma once

#include "engine/core/container.hpp"
#include "foundation/config/i_configs_controller.hpp"

namespace moraine {

// Tells every service that asks for it, in binding order, that the configuration has loaded.
class ControllersInitializer {
public:
    ControllersInitializer(engine::All<IOnSystemModelLoaded> initializableControllers,
                           IConfigsController& configsController)
        : _initializableControllers(std::move(initializableControllers)),
          _configsController(configsController) {}

    void Initialize() const {
        for (IOnSystemModelLoaded* controller : _initializableControllers) {
            controller->OnModelLoaded(*_configsController.SystemModel());
        }
    }

private:
    engine::All<IOnSystemModelLoaded> _initializableControllers;
    IConfigsController& _configsController;
};

}  // namespace moraine
