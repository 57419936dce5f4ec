#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "foundation/models/stat_name.hpp"

namespace moraine {

class LocaleController;
class MoraineConfigsController;
class MoraineUserController;
class MoraineUserData;
class RewardController;
class StatisticActionsController;
struct UpgradeModel;
struct UpgradeRankModel;
struct UpgradesModel;

// Sells the hero's stat upgrades, and raises the rank when all three stats are complete.
class UpgradesController {
public:
    static constexpr std::array Stats{StatName::Health, StatName::Damage, StatName::Protection};

    UpgradesController(MoraineUserController& userController, MoraineConfigsController& configsController,
                       LocaleController& localeController, StatisticActionsController& actionsController,
                       RewardController& rewardController);

    // Null past the end of their tables.
    const UpgradeModel* CurrentUpgradeModel() const;
    const UpgradeRankModel* CurrentRankModel() const;
    const UpgradeRankModel* GetRankModelByIndex(int index) const;

    // The bonuses bought so far.
    StatMap GetStats() const;
    float GetStatValue(StatName stat) const;
    // The counter within the rank, from 1.
    int GetStatLevel(StatName stat) const;
    bool IsMaxLevelIncreased(StatName stat) const;
    bool EnoughMoney() const;

    // Buys one upgrade and returns what it added: 0 if it cannot be bought. Asks for no save.
    std::int64_t IncreaseStatLevel(StatName stat);

    std::string GetCurrentRank() const;
    std::string GetOldRank() const;

    engine::Event<> CurrentLevelChanged;

private:
    MoraineUserData& User() const;
    const UpgradesModel& Tables() const;
    void RankUp();
    void ReportStat(StatName stat) const;
    std::string RankTitle(int rank) const;

    MoraineUserController& _userController;
    MoraineConfigsController& _configsController;
    LocaleController& _localeController;
    StatisticActionsController& _actionsController;
    RewardController& _rewardController;
};

}  // namespace moraine
