/*
 * Plays the core clip in the core scene and the meta clip in any other. Both choices read the
 * scene manager, so it must already have recorded the new scene, as it has when that scene's
 * controller is shown.
 */
#include "presentation/scenes/sound_controller.hpp"

#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

SoundManager::AudioClipType SoundController::GetActualMusicClipType() const {
    return _sceneManager.CurrentScene() == Scene::Core ? SoundManager::AudioClipType::core
                                                       : SoundManager::AudioClipType::meta;
}

void SoundController::PlaySceneMusic(SoundManager& soundManager) const {
    if (_sceneManager.PreviousScene() != Scene::NONE) {
        soundManager.StopSoundsByType(SoundManager::AudioMixerType::Music);
    }
    soundManager.Play(GetActualMusicClipType(), {.Mixer = SoundManager::AudioMixerType::Music, .Loop = true});
}

}  // namespace moraine
