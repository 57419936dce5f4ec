/*
 * Adds the bought bonuses to the hero's base stats and sums three of the results into one power
 * figure.
 */
#include "game/progression/stats_controller.hpp"

#include "foundation/user/moraine_user_controller.hpp"
#include "game/progression/upgrades_controller.hpp"

namespace moraine {

StatMap StatsController::GetAllStats() const {
    StatMap stats = _userController.GetState()->CharacterData.BaseStatsData;
    for (const auto& [stat, bonus] : _upgradesController.GetStats()) {
        stats.GetOrAdd(stat) += bonus;
    }
    return stats;
}

float StatsController::GetPower() const {
    const StatMap stats = GetAllStats();
    // At finds all three, since UpgradesController::GetStats adds an entry for each; 15, 8 and 100
    // give 123.
    return stats.At(StatName::Damage) + stats.At(StatName::Protection) + stats.At(StatName::Health);
}

}  // namespace moraine
