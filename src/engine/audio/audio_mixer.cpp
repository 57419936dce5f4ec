/*
 * Turns the decibel levels of a list of groups into linear gains, and passes voices on to the
 * connected output. The first group's level is added to that of each other group. A change of
 * level raises an event, so that sources can update voices already playing.
 */
#include "engine/audio/audio_mixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() : AudioMixer({"Master", "Sound", "Music"}) {}

AudioMixer::AudioMixer(const std::vector<std::string>& groupNames) {
    for (const std::string& name : groupNames) {
        _groups.push_back({name});
    }
}

void AudioMixer::Connect(std::unique_ptr<AudioOutput> output) {
    _output = std::move(output);
}

std::vector<const AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view name) const {
    std::vector<const AudioMixerGroup*> matches;
    for (const AudioMixerGroup& group : _groups) {
        // The second test holds for every group when the first one's name is asked for, so
        // "Master" yields the whole list.
        if (group.Name == name || _groups.front().Name == name) {
            matches.push_back(&group);
        }
    }
    return matches;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto group = std::ranges::find(_groups, parameter, &AudioMixerGroup::Name);
    if (group == _groups.end()) {
        return false;
    }
    group->Decibels = decibels;
    OnVolumeChanged.Raise();
    return true;
}

float AudioMixer::GainOf(const AudioMixerGroup* group) const {
    if (!group) {
        return 1;
    }
    const AudioMixerGroup& master = _groups.front();
    const float decibels = group->Decibels + (group == &master ? 0 : master.Decibels);
    // A group at -14 under a master at -6 sums to -20, a factor of 0.1.
    return decibels <= SilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

std::unique_ptr<Voice> AudioMixer::StartVoice(AssetPtr<AudioClip> clip, bool loop, float gain) {
    return _output ? _output->Start(std::move(clip), loop, gain) : nullptr;
}

}  // namespace engine
