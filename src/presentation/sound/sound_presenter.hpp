#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"

namespace moraine {

// Lists a template's audio sources.
class SoundPresenter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
};

}  // namespace moraine
