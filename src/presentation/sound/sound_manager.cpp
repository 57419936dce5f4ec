/*
 * Plays clips by type, each on an audio source of its own, and keeps the live ones in
 * `_playingSound`. A play waits for its clip to load, then passes the checks for stops, copies and
 * repeats before a source is created. Sounds leave by a timer, a fade or a stop. Initialize must
 * run before the first play, since it creates the nodes that hold the sources.
 */
#include "presentation/sound/sound_manager.hpp"

#include <algorithm>
#include <limits>

#include "engine/animation/tween.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "foundation/user/user_data.hpp"
#include "presentation/resources/i_resource_manager.hpp"

using namespace engine;

namespace moraine {
namespace {

// Starts from the source's present volume, so a fade begun in the middle of another does not jump.
void Fade(const Sound& sound, float volume, float duration) {
    if (AudioSource* source = sound.AudioSource.Get()) {
        tween::Value(*source, source->Volume(), volume, duration,
                     [source](float value) { source->SetVolume(value); });
    }
}

}  // namespace

SoundManager::SoundManager(IResourceManager& resourceManager, ILogger<SoundManager>& logger,
                           AudioMixer& audioMixer, IUserController& userController, Catalogue& catalogue)
    : _resourceManager(resourceManager),
      _logger(logger),
      _audioMixer(audioMixer),
      _userController(userController),
      _catalogue(catalogue) {}

void SoundManager::Initialize() {
    Node& sounds = Node::Create("Sounds");
    _sfxSourceLocation = Node::Create("SFX", &sounds);
    _musicSourceLocation = Node::Create("Music", &sounds);
    _audioMixerGroup = _audioMixer.FindMatchingGroups("Master");
    _soundDelayAfterPrevious[AudioClipType::falling] = 80;
    // Both channels stay at the lowest mixer value until the user's choices arrive in
    // OnUserDataLoad. The groups must be found before this, because with none SetChannelState does
    // nothing.
    SetMusicState(false);
    SetSfxState(false);
    _userController.AddOnLoadState(*this);
}

void SoundManager::Dispose() {
    // Raises the stop counts as well, so that plays still waiting for a clip create no source
    // afterwards; `_disposed` turns away later ones.
    StopAllSounds();
    _disposed = true;
    Cancel();
}

void SoundManager::OnUserDataLoad(IUserData& userData) {
    SetMusicState(userData.IsActiveMusic);
    SetSfxState(userData.IsActiveSFX);
}

void SoundManager::Play(AudioClipType audioClipType, PlayOptions options) {
    PlayWhenLoaded(audioClipType, std::move(options), std::nullopt);
}

void SoundManager::PlayLoop(AudioClipType audioClipType, float duration, PlayOptions options) {
    options.Loop = true;
    PlayWhenLoaded(audioClipType, std::move(options), duration);
}

Task<> SoundManager::PlayWhenLoaded(AudioClipType type, PlayOptions options, std::optional<float> duration) {
    if (type == AudioClipType::None || _disposed) {
        co_return;
    }
    // Taken before the wait and compared after it: if the channel was stopped while the clip
    // loaded, the sound must not start late.
    const int stopCount = _stopCounts[options.Mixer];
    const Clip clip = co_await LoadClip(type);
    if (!clip) {
        _logger.Log(fmt::format("sound : {} not found", type));
        co_return;
    }
    // A source supplied by the caller gets the clip and starts at once. It is not registered here,
    // so the stop check, the copy limit and the other options do not apply to it.
    if (options.Source) {
        options.Source->Clip = clip;
        options.Source->Play();
        co_return;
    }
    // The repeat guard stands last because passing it records the time; a play refused for another
    // reason must not hold back the next one.
    if (stopCount != _stopCounts[options.Mixer] || CountPlaying(clip) >= options.MaxSameClip ||
        (options.NeedUseDelayAfterPrevious && !PassesRepeatGuard(type))) {
        co_return;
    }

    const float delay = std::max(0.f, options.Delay);
    const Sound sound = CreateSound(type, options.Mixer);
    AudioSource& source = *sound.AudioSource;
    source.Loop = options.Loop;
    source.Clip = clip;
    source.SetVolume(options.Volume);
    delay > 0 ? source.PlayDelayed(delay) : source.Play();
    _playingSound.push_back(sound);
    if (duration || !options.Loop) {
        // A clip of 2 seconds with a delay of 0.5 is removed after 2.5. A duration given by
        // PlayLoop is used as it is, so the delay counts against it. A loop without a duration
        // stays until it is stopped or faded out.
        RemoveAfter(sound, duration.value_or(clip->Length + delay));
    }
}

Task<SoundManager::Clip> SoundManager::LoadClip(AudioClipType type) {
    if (!_clips.contains(type)) {
        const LoadHandle handle = _catalogue.Load<AudioClip>(EnumName(type));
        co_await handle.Completion();
        // The result is kept even when it is empty, so later plays of a missing clip end without
        // another load.
        _clips[type] = handle.Result<AudioClip>();
    }
    co_return _clips.at(type);
}

void SoundManager::PreloadClips() {
    for (const AudioClipType type : EnumValues<AudioClipType>()) {
        if (type != AudioClipType::None) {
            _clips[type] =
                _resourceManager.GetAssetByName<AudioClip>(EnumName(type), ResourceGroup::default_sound);
        }
    }
}

// Counts registered sounds, including those still in their delay. A sound that is fading out has
// left the list and does not count.
int SoundManager::CountPlaying(const Clip& clip) const {
    return static_cast<int>(std::ranges::count_if(_playingSound, [&](const Sound& sound) {
        return sound.AudioSource && sound.AudioSource->Clip == clip;
    }));
}

// With 80 milliseconds for `falling`, a play 50 after the last accepted one is refused and one 80
// after it passes. A refusal leaves the recorded time alone, so steady requests cannot block the
// sound for good. A type without a delay throws.
bool SoundManager::PassesRepeatGuard(AudioClipType type) {
    if (!_soundDelayAfterPrevious.contains(type)) {
        throw std::invalid_argument("this audioClipType not added in _soundDelayAfterPrevious");
    }
    const std::int64_t now = Time::UtcMilliseconds();
    if (const auto previous = _previousSoundPlayTime.find(type);
        previous != _previousSoundPlayTime.end() &&
        static_cast<float>(now - previous->second) < _soundDelayAfterPrevious.at(type)) {
        return false;
    }
    _previousSoundPlayTime[type] = now;
    return true;
}

Sound SoundManager::CreateSound(AudioClipType type, AudioMixerType mixer) {
    int id = 0;
    // Draws again while a registered sound has the same id.
    do {
        id = Random::Cosmetic().Below(std::numeric_limits<int>::max());
    } while (std::ranges::find(_playingSound, id, &Sound::Id) != _playingSound.end());

    Node& holder = mixer == AudioMixerType::Music ? *_musicSourceLocation : *_sfxSourceLocation;
    AudioSource& source = holder.AddComponent<AudioSource>();
    source.OutputGroup = GetAudioMixer(mixer);
    return {id, source, type, mixer};
}

Task<> SoundManager::RemoveAfter(Sound sound, float seconds) {
    // Unscaled time keeps the removal in step with the audio when game time is slowed or paused.
    co_await DelayUnscaled(std::max(0.f, seconds));
    Remove(sound);
}

void SoundManager::Unregister(const Sound& sound) {
    std::erase_if(_playingSound, [&](const Sound& other) { return other.AudioSource == sound.AudioSource; });
}

void SoundManager::Remove(const Sound& sound) {
    // The timer of a sound may end after a stop has already removed it, hence the check.
    if (sound.AudioSource) {
        sound.AudioSource->Stop();
        sound.AudioSource->DestroyComponent();
    }
    Unregister(sound);
}

Task<> SoundManager::FadeInAndPlaySound(AudioClipType audioClipType, AudioMixerType audioMixerType, bool loop,
                                        float duration, float volume) {
    co_await PlayWhenLoaded(audioClipType, {.Mixer = audioMixerType, .Loop = loop, .Volume = 0},
                            std::nullopt);
    // PlayWhenLoaded returns no handle, so the new sound is found by its type; others of that type
    // already playing are faded to the same volume.
    for (const Sound& sound : _playingSound) {
        if (sound.ClipType == audioClipType) {
            Fade(sound, volume, duration);
        }
    }
}

Task<> SoundManager::FadeOutAndStopSound(AudioClipType audioClipType, float duration) {
    const auto sound = std::ranges::find(_playingSound, audioClipType, &Sound::ClipType);
    return sound == _playingSound.end() ? Task<>() : FadeOut(*sound, duration);
}

Task<> SoundManager::FadeOutAndStopSoundByType(AudioMixerType audioMixerType, float duration) {
    for (const Sound& sound : SoundsOf(audioMixerType)) {
        co_await FadeOut(sound, duration);
    }
}

// Takes a copy because Unregister erases the list entry that the caller may have passed. Once off
// the list, the sound no longer counts as playing and a stop does not reach it; the timer still
// destroys its source.
Task<> SoundManager::FadeOut(Sound sound, float duration) {
    Fade(sound, 0, duration);
    Unregister(sound);
    return RemoveAfter(sound, duration);
}

// Returns copies, so that callers can remove sounds from `_playingSound` while they loop.
std::vector<Sound> SoundManager::SoundsOf(AudioMixerType mixer) const {
    std::vector<Sound> sounds = _playingSound;
    std::erase_if(sounds, [mixer](const Sound& sound) { return sound.Mixer != mixer; });
    return sounds;
}

void SoundManager::StopSoundsByType(AudioMixerType audioMixerType) {
    // Raised even when nothing is playing, since a play on this channel may still be loading its
    // clip.
    ++_stopCounts[audioMixerType];
    for (const Sound& sound : SoundsOf(audioMixerType)) {
        Remove(sound);
    }
}

void SoundManager::StopAllSounds() {
    for (const AudioMixerType mixer :
         {AudioMixerType::Sound, AudioMixerType::Music, AudioMixerType::Weather}) {
        StopSoundsByType(mixer);
    }
}

bool SoundManager::IsPlaying(AudioClipType clipType) const {
    return std::ranges::find(_playingSound, clipType, &Sound::ClipType) != _playingSound.end();
}

void SoundManager::SetMusicState(bool isActive) {
    SetChannelState(AudioMixerType::Music, isActive);
}

void SoundManager::SetSfxState(bool isActive) {
    SetChannelState(AudioMixerType::Sound, isActive);
}

void SoundManager::SetChannelState(AudioMixerType mixer, bool isActive) {
    if (const AudioMixerGroup* group = GetAudioMixer(mixer)) {
        _audioMixer.SetFloat(group->Name, isActive ? MaxSoundMixerValue : MinSoundMixerValue);
    }
}

// Null means no group: `Weather` has none, and neither has any channel when the mixer gave no
// groups.
const AudioMixerGroup* SoundManager::GetAudioMixer(AudioMixerType audioMixerType) const {
    const bool isRouted = audioMixerType == AudioMixerType::Sound || audioMixerType == AudioMixerType::Music;
    if (!isRouted || _audioMixerGroup.empty()) {
        return nullptr;
    }
    const std::size_t index = audioMixerType == AudioMixerType::Sound ? 1 : 2;
    // With three or more groups, sound takes the second and music the third. With two, both share
    // the second; with one, both use that.
    return _audioMixerGroup.at(std::min(index, _audioMixerGroup.size() - 1));
}

// An unknown name is logged and gives `None`, which a play ignores.
AudioClipType SoundManager::GetClip(std::string_view clipName) {
    for (const AudioClipType type : EnumValues<AudioClipType>()) {
        if (EnumName(type) == clipName) {
            return type;
        }
    }
    Log::Error(fmt::format("В списке клипов саунд менеджера нет: {}!!!", clipName));
    return AudioClipType::None;
}

}  // namespace moraine
