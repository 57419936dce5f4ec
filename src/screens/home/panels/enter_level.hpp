#pragma once

#include "engine/core/task.hpp"

namespace moraine {

class ISceneManager;
class LoaderController;
class StartLevelController;

// Loads the current location's level and switches to the core scene. It holds services only, since the switch
// destroys the view that asked for it. Fails, leaving the player at home, when the level cannot be loaded.
engine::Task<> EnterLevel(StartLevelController& startLevelController, LoaderController& loaderController,
                          ISceneManager& sceneManager);

}  // namespace moraine
