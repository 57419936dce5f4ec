/*
 * Plays clips through SDL_mixer, short ones as decoded samples on channels and long ones as the
 * single music stream. OpenAudioDevice starts SDL audio and the mixer; DeviceOutput then picks a
 * voice type for each clip and returns the voice only if it started. All voices share one Device,
 * which records who owns each channel and the stream, so a voice whose sound has been replaced no
 * longer affects the new one.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_output.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int Channels = 32;
constexpr float LongestUnstreamed = 10;  // seconds

// MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64, and 1.5 is clamped to 128.
int MixerVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// The stream reads straight from the clip's bytes without copying them, so the clip must outlive
// it. Voices hold the clip for that reason.
SDL_RWops* Open(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Encoded.data(), static_cast<int>(clip.Encoded.size()));
}

// The open device, which closes with its last user. The mixer hands a finished channel to the next sound,
// so each notes whose it is now.
struct Device {
    // Undoes OpenAudioDevice in reverse: the mixer has to close before the audio subsystem beneath
    // it stops.
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::array<const Voice*, Channels> ChannelOwners{};
    const Voice* StreamOwner = nullptr;
};

// A short clip, decoded once and kept with the asset.
class SampleVoice final : public Voice {
public:
    SampleVoice(std::shared_ptr<Device> device, AssetPtr<AudioClip> clip)
        : _device(std::move(device)), _clip(std::move(clip)) {}

    ~SampleVoice() override {
        // The channel may have passed to another voice after this sound ended, and halting it then
        // would cut that one off.
        if (OwnsChannel()) {
            Mix_HaltChannel(_channel);
            _device->ChannelOwners.at(_channel) = nullptr;
        }
    }

    bool Play(bool loop, float gain) {
        if (!_clip->Decoded) {
            // SDL_TRUE makes the mixer close the stream itself, whether or not decoding succeeds.
            Mix_Chunk* chunk = Mix_LoadWAV_RW(Open(*_clip), SDL_TRUE);
            if (!chunk) {
                return false;
            }
            _clip->Decoded = std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
        }
        // Looks for a free channel among all of them. With 32 sounds playing there is none, and
        // the new one is refused rather than an old one stopped.
        _channel = Mix_GroupAvailable(-1);
        if (_channel < 0) {
            return false;
        }
        // Ownership comes first because SetGain ignores a voice that does not own its channel. The
        // gain is set before playing, so the sound does not start at the last user's volume.
        _device->ChannelOwners.at(_channel) = this;
        SetGain(gain);
        return Mix_PlayChannel(_channel, static_cast<Mix_Chunk*>(_clip->Decoded.get()), loop ? -1 : 0) >= 0;
    }

    void SetGain(float gain) override {
        if (OwnsChannel()) {
            Mix_Volume(_channel, MixerVolume(gain));
        }
    }

private:
    bool OwnsChannel() const { return _channel >= 0 && _device->ChannelOwners.at(_channel) == this; }

    std::shared_ptr<Device> _device;
    AssetPtr<AudioClip> _clip;
    int _channel = -1;
};

// A long clip, decoded as it plays. A new one takes the place of the last.
class StreamVoice final : public Voice {
public:
    StreamVoice(std::shared_ptr<Device> device, AssetPtr<AudioClip> clip)
        : _device(std::move(device)), _clip(std::move(clip)) {}

    ~StreamVoice() override {
        // A voice that was already replaced must leave the new owner's mark alone.
        if (_device->StreamOwner == this) {
            _device->StreamOwner = nullptr;
        }
    }

    bool Play(bool loop, float gain) {
        _music.reset(Mix_LoadMUSType_RW(Open(*_clip), MUS_OGG, SDL_TRUE));
        if (!_music) {
            return false;
        }
        _device->StreamOwner = this;
        SetGain(gain);
        // Starting music halts whatever was streaming before. A loop count of -1 repeats without
        // end, and 0 plays once.
        return Mix_PlayMusic(_music.get(), loop ? -1 : 0) == 0;
    }

    void SetGain(float gain) override {
        if (_device->StreamOwner == this) {
            Mix_VolumeMusic(MixerVolume(gain));
        }
    }

private:
    std::shared_ptr<Device> _device;
    AssetPtr<AudioClip> _clip;
    // Declared last, so it is destroyed first: the music must be gone before the encoded bytes it
    // reads and the device it plays on.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> _music{nullptr, Mix_FreeMusic};  // freeing stops it
};

class DeviceOutput final : public AudioOutput {
public:
    std::unique_ptr<Voice> Start(AssetPtr<AudioClip> clip, bool loop, float gain) override {
        // The limit itself still counts as short: a clip of 10 seconds is decoded whole, one of
        // 10.5 is streamed.
        return clip->Length > LongestUnstreamed ? StartAs<StreamVoice>(clip, loop, gain)
                                                : StartAs<SampleVoice>(clip, loop, gain);
    }

private:
    template <class T>
    std::unique_ptr<Voice> StartAs(const AssetPtr<AudioClip>& clip, bool loop, float gain) {
        auto voice = std::make_unique<T>(_device, clip);
        // A voice that fails is destroyed on return, and its destructor gives back any channel or
        // stream mark it had taken.
        if (!voice->Play(loop, gain)) {
            Log::Warning("Cannot play " + clip->Name + ": " + Mix_GetError());
            return nullptr;
        }
        return voice;
    }

    // Shared with the voices, so a voice that outlives this output keeps the device open.
    std::shared_ptr<Device> _device = std::make_shared<Device>();
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        // No Device exists yet to do this in its destructor, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must match the size of ChannelOwners, which is indexed by the mixer's channel numbers.
    Mix_AllocateChannels(Channels);
    return std::make_unique<DeviceOutput>();
}

}  // namespace engine
