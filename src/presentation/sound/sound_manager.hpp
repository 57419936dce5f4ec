#pragma once

#include <map>
#include <optional>

#include "engine/assets/asset.hpp"
#include "engine/core/container.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/enum_names.hpp"
#include "foundation/logger.hpp"
#include "foundation/user/i_user_controller.hpp"

namespace engine {
class AudioMixer;
class AudioSource;
class Catalogue;
class Node;
struct AudioMixerGroup;
}  // namespace engine

namespace moraine {

class IResourceManager;

// A value's name is its clip's key in the catalogue.
enum class AudioClipType { core, meta, falling, button, impact, shoot, lose, win, heartbeat, None };
BOOST_DESCRIBE_ENUM(AudioClipType, core, meta, falling, button, impact, shoot, lose, win, heartbeat, None)

// `Weather` has no mixer group, so no switch mutes it.
enum class AudioMixerType { Sound, Music, Weather };

struct PlayOptions {
    // Plays on this source, at once, and ignores all the rest.
    engine::Ref<engine::AudioSource> Source;
    AudioMixerType Mixer = AudioMixerType::Sound;
    bool Loop = false;
    float Delay = 0;
    int MaxSameClip = 1;
    float Volume = 1;
    bool NeedUseDelayAfterPrevious = false;
};

// One playing sound.
struct Sound {
    int Id = 0;
    engine::Ref<engine::AudioSource> AudioSource;
    AudioClipType ClipType = AudioClipType::None;
    AudioMixerType Mixer = AudioMixerType::Sound;
};

// Plays effects and music by id, each on a source of its own, and holds the player's two switches.
class SoundManager : public engine::IInitializable,
                     public engine::IDisposable,
                     public IOnUserInitialize,
                     public engine::Scope {
public:
    using AudioClipType = moraine::AudioClipType;
    using AudioMixerType = moraine::AudioMixerType;

    static constexpr float MaxSoundMixerValue = 0;
    static constexpr float MinSoundMixerValue = -80;

    SoundManager(IResourceManager& resourceManager, ILogger<SoundManager>& logger,
                 engine::AudioMixer& audioMixer, IUserController& userController,
                 engine::Catalogue& catalogue);

    void Initialize() override;
    void Dispose() override;
    void OnUserDataLoad(IUserData& userData) override;

    // A clip that is played for the first time starts once it has loaded.
    void Play(AudioClipType audioClipType, PlayOptions options = {});
    // Loops for `duration` seconds.
    void PlayLoop(AudioClipType audioClipType, float duration, PlayOptions options = {});
    engine::Task<> FadeInAndPlaySound(AudioClipType audioClipType, AudioMixerType audioMixerType, bool loop,
                                      float duration, float volume = 1);
    engine::Task<> FadeOutAndStopSound(AudioClipType audioClipType, float duration);
    // One sound after another.
    engine::Task<> FadeOutAndStopSoundByType(AudioMixerType audioMixerType, float duration);
    void StopSoundsByType(AudioMixerType audioMixerType);
    void StopAllSounds();
    bool IsPlaying(AudioClipType clipType) const;

    void SetMusicState(bool isActive);
    void SetSfxState(bool isActive);
    // Null for a channel without a group.
    const engine::AudioMixerGroup* GetAudioMixer(AudioMixerType audioMixerType) const;

    // `None`, with an error line, when no id has this name.
    static AudioClipType GetClip(std::string_view clipName);
    void PreloadClips();

private:
    using Clip = engine::AssetPtr<engine::AudioClip>;

    engine::Task<> PlayWhenLoaded(AudioClipType type, PlayOptions options, std::optional<float> duration);
    engine::Task<Clip> LoadClip(AudioClipType type);
    int CountPlaying(const Clip& clip) const;
    bool PassesRepeatGuard(AudioClipType type);
    Sound CreateSound(AudioClipType type, AudioMixerType mixer);
    engine::Task<> RemoveAfter(Sound sound, float seconds);
    engine::Task<> FadeOut(Sound sound, float duration);
    void Unregister(const Sound& sound);
    void Remove(const Sound& sound);
    std::vector<Sound> SoundsOf(AudioMixerType mixer) const;
    void SetChannelState(AudioMixerType mixer, bool isActive);

    IResourceManager& _resourceManager;
    ILogger<SoundManager>& _logger;
    engine::AudioMixer& _audioMixer;
    IUserController& _userController;
    engine::Catalogue& _catalogue;
    std::map<AudioClipType, Clip> _clips;
    std::vector<Sound> _playingSound;                         // oldest first
    std::map<AudioClipType, float> _soundDelayAfterPrevious;  // milliseconds
    std::map<AudioClipType, std::int64_t> _previousSoundPlayTime;
    std::map<AudioMixerType, int> _stopCounts;  // tell a play that was stopped while its clip was loading
    engine::Ref<engine::Node> _musicSourceLocation;
    engine::Ref<engine::Node> _sfxSourceLocation;
    std::vector<const engine::AudioMixerGroup*> _audioMixerGroup;
    bool _disposed = false;
};

}  // namespace moraine
