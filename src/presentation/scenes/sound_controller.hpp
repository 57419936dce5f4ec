#pragma once

#include "presentation/sound/sound_manager.hpp"

namespace moraine {

class ISceneManager;

// Chooses the music of a scene.
class SoundController {
public:
    explicit SoundController(ISceneManager& sceneManager) : _sceneManager(sceneManager) {}

    SoundManager::AudioClipType GetActualMusicClipType() const;
    // Stops the previous scene's music, if there was one, and loops the current scene's.
    void PlaySceneMusic(SoundManager& soundManager) const;

private:
    ISceneManager& _sceneManager;
};

}  // namespace moraine
