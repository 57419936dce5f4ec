/*
 * Connects the button on the first frame.
 */
#include "screens/home/panels/meta_back_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

ENGINE_REGISTER(MetaBackButton, _button);

void MetaBackButton::OnFirstFrame() {
    // The scene manager is read at the tap, so Construct must have run by then.
    _button->OnClick.Subscribe(*this, [this] { _sceneManager->SwitchScene(Scene::Core); });
}

}  // namespace moraine
