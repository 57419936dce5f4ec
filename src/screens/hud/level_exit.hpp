#pragma once

#include "engine/core/task.hpp"

namespace moraine {

class ISceneManager;
class IViewManager;
class LoaderController;
class MoraineCoreSceneController;

// Whether the level has been won, lost or given up, so that its run must not be settled again.
bool IsLevelOver(const MoraineCoreSceneController& scene);
// Gives the level up: the move and the fight stop where they are, and their windows close.
void GiveUpLevel(MoraineCoreSceneController& scene, IViewManager& viewManager);
// The way home behind the loading screen. It outlives the view that began it.
engine::Task<> ReturnHome(IViewManager& viewManager, LoaderController& loaderController,
                          ISceneManager& sceneManager);

}  // namespace moraine
