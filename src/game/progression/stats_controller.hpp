/*
 * Combines the base stats of the user's state with the upgrade bonuses on each call and caches
 * nothing, so a purchase shows in the next result.
 */
#pragma once

#include "foundation/models/stat_name.hpp"

namespace moraine {

class MoraineUserController;
class UpgradesController;

// The hero's stats with all bought upgrades.
class StatsController {
public:
    StatsController(MoraineUserController& userController, UpgradesController& upgradesController)
        : _userController(userController), _upgradesController(upgradesController) {}

    StatMap GetAllStats() const;
    float GetPower() const;

private:
    // Not owned; both controllers must outlive this one.
    MoraineUserController& _userController;
    UpgradesController& _upgradesController;
};

}  // namespace moraine
