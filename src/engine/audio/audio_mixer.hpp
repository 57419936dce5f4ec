#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/core/event.hpp"

namespace engine {

// A channel of the mixer. Its volume is the mixer's parameter of the same name.
struct AudioMixerGroup {
    std::string Name;
    float Decibels = 0;
};

// Routes audio sources through groups to an output. Until one is connected, everything plays in silence.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80;

    // "Master", with "Sound" and "Music" under it.
    AudioMixer();
    // The first group is the master of the others.
    explicit AudioMixer(const std::vector<std::string>& groupNames);

    // Holds for sources started from now on; null disconnects.
    void Connect(std::unique_ptr<AudioOutput> output);

    // The group of that name and those under it, in order.
    std::vector<const AudioMixerGroup*> FindMatchingGroups(std::string_view name) const;
    // False when there is no such parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    // The factor on a source routed to the group; 1 for an unrouted one.
    float GainOf(const AudioMixerGroup* group) const;

    std::unique_ptr<Voice> StartVoice(AssetPtr<AudioClip> clip, bool loop, float gain);

    Event<> OnVolumeChanged;

private:
    std::vector<AudioMixerGroup> _groups;
    std::unique_ptr<AudioOutput> _output;
};

}  // namespace engine
