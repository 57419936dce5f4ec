#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Plays one clip at a time through the mixer, in real time whatever the time scale.
class AudioSource : public Component {
    ENGINE_COMPONENT(Component);

public:
    void Construct(AudioMixer& mixer);

    // Starts `Clip` from its beginning.
    void Play();
    void PlayDelayed(float seconds);
    void Stop();

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    // Read when playing starts.
    AssetPtr<AudioClip> Clip;
    bool Loop = false;
    const AudioMixerGroup* OutputGroup = nullptr;

protected:
    void OnDisable() override;

private:
    Task<> PlayAfter(float seconds);
    float Gain() const;
    void ApplyGain();

    AudioMixer* _mixer = nullptr;
    float _volume = 1;
    Task<> _delayedPlay;
    std::unique_ptr<Voice> _voice;
};

}  // namespace engine
