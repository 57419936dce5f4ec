/*
 * Holds the steps for ending a level early and going home, all built on the win and lose flags in
 * the level's state.
 */
#include "screens/hud/level_exit.hpp"

#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/loading/loader_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

bool IsLevelOver(const MoraineCoreSceneController& scene) {
    const LevelState& state = scene.MoraineLevelData().LevelState;
    return state.Win || state.Lose;
}

void GiveUpLevel(MoraineCoreSceneController& scene, IViewManager& viewManager) {
    // Set before the cancelling, so whatever that wakes already finds the level over.
    scene.MoraineLevelData().LevelState.Lose = true;
    scene.GamePlayController().Cancel();
    viewManager.CloseLevelWindows();
}

engine::Task<> ReturnHome(IViewManager& viewManager, LoaderController& loaderController,
                          ISceneManager& sceneManager) {
    viewManager.HideActiveWindow();
    // The references are used across both waits, so all three objects must live until the home
    // scene is shown.
    co_await loaderController.StartLoading(
        Scene::Meta, {.ChangeViewFlag = false, .AwaitSeconds = 0, .NeedToLoadResources = false});
    co_await sceneManager.Show(Scene::Meta);
}

}  // namespace moraine
