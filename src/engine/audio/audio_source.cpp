/*
 * Plays a clip through the mixer, holding one voice and one pending delayed start. Starting either
 * way stops both first, so sounds of one source never overlap. Volume changes here or in the mixer
 * reach the current voice through ApplyGain.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>

#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(AudioSource, Clip, Loop, _volume);

void AudioSource::Construct(AudioMixer& mixer) {
    _mixer = &mixer;
    mixer.OnVolumeChanged.Subscribe(*this, &AudioSource::ApplyGain);
}

void AudioSource::Play() {
    Stop();
    if (Clip) {
        _voice = _mixer->StartVoice(Clip, Loop, Gain());
    }
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    _delayedPlay = PlayAfter(seconds);
}

Task<> AudioSource::PlayAfter(float seconds) {
    co_await DelayUnscaled(seconds);
    // Emptied before Play, whose Stop would otherwise cancel the task now running.
    _delayedPlay = {};
    Play();
}

void AudioSource::Stop() {
    _delayedPlay.Cancel();
    _voice.reset();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::Gain() const {
    return _volume * _mixer->GainOf(OutputGroup);
}

void AudioSource::ApplyGain() {
    if (_voice) {
        _voice->SetGain(Gain());
    }
}

}  // namespace engine
