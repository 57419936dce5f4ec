/*
 * Plays requested effects on pooled objects. Each update ages the effects already on show before
 * it starts new ones, so a new effect loses no time in its first frame. The list of hide timers
 * joins the two steps.
 */
#include "game/battle/systems/effects/vfx_system.hpp"

#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/pools/pool_manager.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

void VFXSystem::OnUpdate() {
    AdvanceTimers();
    Drain(_levelData.VFXManager.VFX, [this](const VfxData& request) { CreateVfx(request); });
}

void VFXSystem::AdvanceTimers() {
    const TimeConfig& time = _levelData.TimeConfig;
    Drain(_hideTimers, [&](const HideTimer& timer) {
        // An empty reference lets its timer lapse, as there is nothing to give back.
        if (!timer.Effect) {
            return;
        }
        // The time is tested before it is reduced: with 0.1 left and a delta of 0.2, the effect
        // stays on at -0.1 and goes back at the next update.
        if (timer.TimeLeft > 0) {
            timer.Effect->SetSpeed(time.TimeMultiplier());
            _hideTimers.push_back({timer.Effect, timer.TimeLeft - time.GetTimeDelta()});
        } else {
            _poolManager.ReturnVfx(timer.Effect->Type, *timer.Effect);
        }
    });
}

void VFXSystem::CreateVfx(const VfxData& request) {
    if (request.Type == VFXType::None) {
        return;
    }
    BaseVfx& effect = _poolManager.GetVfx(request.Type);
    effect.Type = request.Type;
    effect.BaseCharacter = request.BaseCharacter;
    if (request.Transform) {
        effect.GetNode().SetParent(request.Transform.Get());
    }
    if (request.BaseCharacter) {
        effect.Init();
    } else {
        effect.GetNode().SetWorldPosition(request.Position);
    }
    effect.SetSpeed(_levelData.TimeConfig.TimeMultiplier());
    effect.GetNode().SetActive(true);
    // On a character the effect's own duration counts, elsewhere the one in the request.
    _hideTimers.push_back({effect, request.BaseCharacter ? effect.MaxDuration : request.HideDuration});
}

}  // namespace moraine
