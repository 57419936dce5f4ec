/*
 * Enters the level in three awaited steps, each starting only when the one before has finished.
 */
#include "screens/home/panels/enter_level.hpp"

#include "game/board/level/start_level_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

engine::Task<> EnterLevel(StartLevelController& startLevelController, LoaderController& loaderController,
                          ISceneManager& sceneManager) {
    // Comes first so that a failure here ends the task before loading starts or the scene changes.
    co_await startLevelController.LoadNextLevel();
    co_await loaderController.StartLoading(Scene::Core, {.ChangeViewFlag = false, .AwaitSeconds = 0});
    co_await sceneManager.SwitchSceneAsync(Scene::Core);
}

}  // namespace moraine
