/*
 * Plays the click sound when the button on the same node is clicked; a node without a button is
 * left alone. Construct must come before the first click.
 */
#include "presentation/sound/sound_button.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "presentation/sound/sound_manager.hpp"

namespace moraine {

ENGINE_REGISTER(SoundButton);

void SoundButton::Construct(SoundManager& soundManager) {
    _soundManager = &soundManager;
}

void SoundButton::OnCreate() {
    if (auto* button = GetComponent<engine::Button>()) {
        button->OnClick.Subscribe(*this, [this] { _soundManager->Play(AudioClipType::button); });
    }
}

}  // namespace moraine
