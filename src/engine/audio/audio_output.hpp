#pragma once

#include <memory>

#include "engine/assets/asset.hpp"

namespace engine {

// One clip that is sounding. It falls silent when destroyed.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void SetGain(float gain) = 0;
};

// Where sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Null when the clip cannot be played now. The voice may outlive the output.
    virtual std::unique_ptr<Voice> Start(AssetPtr<AudioClip> clip, bool loop, float gain) = 0;
};

// The system's sound device, or null when it has none. Long clips are streamed, one at a time.
std::unique_ptr<AudioOutput> OpenAudioDevice();

}  // namespace engine
