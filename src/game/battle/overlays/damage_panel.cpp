/*
 * Plays one heartbeat with its sound, and keeps the tween as the guard against starting another.
 */
#include "game/battle/overlays/damage_panel.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/tweens.hpp"
#include "presentation/sound/sound_manager.hpp"

namespace moraine {

ENGINE_REGISTER(DamagePanel, _vignette);

namespace {
constexpr float HalfBeat = 0.5f;
}

void DamagePanel::Active() {
    if (_blink) {
        return;
    }
    _soundManager->Play(AudioClipType::heartbeat);
    _vignette->Alpha = 0;
    // Two loops of half a second, the second backwards: alpha goes 0, 1, 0 within one second.
    _blink = engine::tween::Fade(*_vignette, 1, HalfBeat)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace moraine
