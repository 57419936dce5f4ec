/*
 * Makes a click on the button switch to the Meta scene; `_sceneManager` is read at click time, so
 * `Construct` must have run by then.
 */
#include "screens/hud/controls/core_back_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

ENGINE_REGISTER(CoreBackButton, _button);

void CoreBackButton::OnFirstFrame() {
    _button->OnClick.Subscribe(*this, [this] { _sceneManager->SwitchScene(Scene::Meta); });
}

}  // namespace moraine
