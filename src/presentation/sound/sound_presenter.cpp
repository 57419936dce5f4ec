/*
 * Registers `SoundPresenter` and its list of audio sources with the engine.
 */
#include "presentation/sound/sound_presenter.hpp"

#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(SoundPresenter, _audioSources);

}  // namespace moraine
