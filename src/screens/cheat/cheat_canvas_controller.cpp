/*
 * Connects the cheat button to the cheat window. Construct stores the services, and OnCreate hands
 * them to the window and makes the button activate it.
 */
#include "screens/cheat/cheat_canvas_controller.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "screens/cheat/cheat_window_controller.hpp"

namespace moraine {

ENGINE_REGISTER(CheatCanvasController, _cheatButton, _cheatWindow);

void CheatCanvasController::Construct(MoraineUserController& userController, IResourceManager& resource,
                                      StatisticDataAccess& statisticDataAccess, ISceneManager& sceneManager) {
    _userController = &userController;
    _resource = &resource;
    _statisticDataAccess = &statisticDataAccess;
    _sceneManager = &sceneManager;
}

void CheatCanvasController::OnCreate() {
    // Must happen before the window is first activated, since its OnEnable already reads the user
    // controller.
    _cheatWindow->Init(*_userController, *_resource, *_statisticDataAccess, *_sceneManager);
    _cheatButton->OnClick.Subscribe(*this, [this] { _cheatWindow->GetNode().SetActive(true); });
}

}  // namespace moraine
