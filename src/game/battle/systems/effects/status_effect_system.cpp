/*
 * Ages the statuses by battle time and drops those whose progress has reached their duration, so
 * one of duration 0 goes on the next update.
 */
#include "game/battle/systems/effects/status_effect_system.hpp"

#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

void StatusEffectSystem::OnUpdate() {
    std::vector<StatusData>& statuses = _levelData.CombatData.Statuses;
    for (StatusData& status : statuses) {
        status.Progress += _levelData.TimeConfig.GetTimeDelta();
    }
    std::erase_if(statuses, [](const StatusData& status) { return status.Duration <= status.Progress; });
}

}  // namespace moraine
