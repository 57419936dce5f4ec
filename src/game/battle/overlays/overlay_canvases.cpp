/*
 * Registers the canvases with their fields. The overlay classes are included here because the
 * header only declares them.
 */
#include "game/battle/overlays/overlay_canvases.hpp"

#include "engine/scene/register.hpp"
#include "game/battle/overlays/enemy_damage.hpp"
#include "game/battle/overlays/enemy_drop.hpp"
#include "game/battle/overlays/enemy_health_bar.hpp"
#include "game/battle/overlays/status_panel.hpp"

namespace moraine {

ENGINE_REGISTER(OverlayCanvas, _canvas);
ENGINE_REGISTER(DamageCanvas, _damage);
ENGINE_REGISTER(DropsCanvas, _drop);
ENGINE_REGISTER(HealthBarCanvas, _healthBar);
ENGINE_REGISTER(StatusesCanvas, _statusPanel);

}  // namespace moraine
