/*
 * Runs the last preparations in a fixed order: screen and input first, then the two
 * application-start calls, the frame pacing and finally the start-up chain.
 */
#include "app/game_initializer.hpp"

#include "analytics/i_statistic_controller.hpp"
#include "app/game_starter.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/screen.hpp"
#include "online/server/i_server_controller.hpp"
#include "presentation/input/custom_input_module.hpp"
#include "presentation/input/input_manager.hpp"

namespace moraine {

void GameInitializer::Initialize() {
    _platform.KeepScreenAwake(true);
    InputManager::SetInputExecutor(&_customInputModule.GetNode().AddComponent<DefaultInputExecutor>());
    // Both calls share one guard, so an exception from the first skips the second.
    engine::Guarded([this] {
        _statisticController.ApplicationStart(true);
        _serverController.ApplicationStart();
    });
    engine::Screen::Current().VSyncCount = 0;
    engine::Screen::Current().TargetFrameRate = 60;
    _gameStarter.Start();
}

}  // namespace moraine
