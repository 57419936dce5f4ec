/*
 * Sells stat upgrades one step at a time and turns a full set of them into a rank. The rank in the
 * save picks the row of the upgrade table, which gives the price, the step and the number needed.
 * A purchase raises the stat's counter and bonus, reports them and takes the money; when all three
 * counters reach the row's amount, RankUp moves to the next rank and adds that rank's bonus to the
 * base stats. Nothing here saves, so the caller has to.
 */
#include "game/progression/upgrades_controller.hpp"

#include <algorithm>

#include "analytics/statistic_actions_controller.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/progression/reward_controller.hpp"
#include "online/locale/locale_controller.hpp"

namespace moraine {

namespace {

// Where one upgradable stat lies in the save and in the two tables.
struct StatFields {
    StatName Stat;
    const char* StatisticName;
    // Compared with the row's Amount to tell when the stat is complete for this rank.
    int UpgradesData::* Counter;
    // The sum of all bought steps, kept apart from the base stats, which only a rank-up raises
    // here.
    std::int64_t UpgradesData::* Bonus;
    int UpgradeModel::* Step;
    int UpgradeRankModel::* RankBonus;
};

// In the order in which a rank-up reports them.
constexpr std::array<StatFields, 3> Upgradable{{
    {StatName::Damage, "atk", &UpgradesData::AttackLevel, &UpgradesData::AttackValue,
     &UpgradeModel::AttackValue, &UpgradeRankModel::AttackValue},
    {StatName::Health, "hp", &UpgradesData::HpLevel, &UpgradesData::HpValue, &UpgradeModel::HPValue,
     &UpgradeRankModel::HPValue},
    {StatName::Protection, "def", &UpgradesData::DefLevel, &UpgradesData::DefValue, &UpgradeModel::DefValue,
     &UpgradeRankModel::DefValue},
}};

// Null for a stat that cannot be upgraded. The header's Stats must name the same stats as
// Upgradable, though the order differs; a new stat has to go into both.
const StatFields* FieldsOf(StatName stat) {
    const auto fields = std::ranges::find(Upgradable, stat, &StatFields::Stat);
    return fields == Upgradable.end() ? nullptr : &*fields;
}

}  // namespace

UpgradesController::UpgradesController(MoraineUserController& userController,
                                       MoraineConfigsController& configsController,
                                       LocaleController& localeController,
                                       StatisticActionsController& actionsController,
                                       RewardController& rewardController)
    : _userController(userController),
      _configsController(configsController),
      _localeController(localeController),
      _actionsController(actionsController),
      _rewardController(rewardController) {}

// A null row is how the end of the upgrades shows: EnoughMoney is then false, and so
// IncreaseStatLevel buys nothing.
const UpgradeModel* UpgradesController::CurrentUpgradeModel() const {
    const int rank = User().UpgradesData.CurrentLevel;
    return Tables().HasModelForLevel(rank) ? &Tables().GetUpgradeModelByIndex(rank) : nullptr;
}

const UpgradeRankModel* UpgradesController::CurrentRankModel() const {
    return GetRankModelByIndex(User().UpgradesData.CurrentLevel);
}

const UpgradeRankModel* UpgradesController::GetRankModelByIndex(int index) const {
    return Tables().HasRankForLevel(index) ? &Tables().GetRankModelByIndex(index) : nullptr;
}

StatMap UpgradesController::GetStats() const {
    StatMap bonuses;
    for (const StatName stat : Stats) {
        bonuses.Add(stat, GetStatValue(stat));
    }
    return bonuses;
}

float UpgradesController::GetStatValue(StatName stat) const {
    const StatFields* fields = FieldsOf(stat);
    // The float holds whole numbers exactly only up to 16,777,216; larger bonuses are rounded.
    return fields ? static_cast<float>(User().UpgradesData.*fields->Bonus) : 0;
}

int UpgradesController::GetStatLevel(StatName stat) const {
    const StatFields* fields = FieldsOf(stat);
    return fields ? User().UpgradesData.*fields->Counter : 0;
}

bool UpgradesController::IsMaxLevelIncreased(StatName stat) const {
    const UpgradeModel* row = CurrentUpgradeModel();
    // False without a row or for a stat that is not upgradable. With an Amount of 5 the stat is
    // complete as soon as its counter reads 5.
    return row && FieldsOf(stat) && GetStatLevel(stat) >= row->Amount;
}

bool UpgradesController::EnoughMoney() const {
    const UpgradeModel* row = CurrentUpgradeModel();
    return row && User().UserCurrencyData.EnoughMoney(CurrencyData(row->Cost));
}

std::int64_t UpgradesController::IncreaseStatLevel(StatName stat) {
    const StatFields* fields = FieldsOf(stat);
    // Everything is checked before the first change, so a refused purchase leaves the save as it
    // was. EnoughMoney also proves that the row exists, which the dereference below relies on.
    if (!fields || !EnoughMoney() || IsMaxLevelIncreased(stat)) {
        return 0;
    }
    // Taken before any change and used to the end: after a rank-up CurrentUpgradeModel would look
    // up another rank's row, with another price and step.
    const UpgradeModel& row = *CurrentUpgradeModel();
    int& counter = User().UpgradesData.*fields->Counter;
    counter = Checked::Add(counter, 1);
    std::int64_t& bonus = User().UpgradesData.*fields->Bonus;
    bonus = Checked::Add(bonus, row.*fields->Step);
    ReportStat(stat);
    _rewardController.ChangeBalance([&] { User().UserCurrencyData.SpendMoney(CurrencyData(row.Cost)); });

    // Tested after the counter has risen, so the purchase that completes the last stat raises the
    // rank within the same call. With an Amount of 5 and counters of 5, 5 and 4, buying the third
    // does it.
    if (std::ranges::all_of(Stats, [this](StatName each) { return IsMaxLevelIncreased(each); })) {
        RankUp();
    }
    return row.*fields->Step;
}

std::string UpgradesController::GetCurrentRank() const {
    return RankTitle(User().UpgradesData.CurrentLevel);
}

std::string UpgradesController::GetOldRank() const {
    // Meant for use after a rank-up: at level 3 it names rank 2, and at level 1 the bare title.
    return RankTitle(Checked::Subtract(User().UpgradesData.CurrentLevel, 1));
}

MoraineUserData& UpgradesController::User() const {
    return *_userController.GetState();
}

const UpgradesModel& UpgradesController::Tables() const {
    return _configsController.GetModel()->UpgradesModel;
}

void UpgradesController::RankUp() {
    User().UpgradesData.IncreaseLevel();
    // Read after IncreaseLevel, so the bonus is that of the rank just reached.
    const UpgradeRankModel* rank = CurrentRankModel();
    for (const StatFields& fields : Upgradable) {
        // Past the end of the rank table the base stats stay as they are, but the events are still
        // sent and the level still counts.
        if (rank) {
            User().CharacterData.BaseStatsData.GetOrAdd(fields.Stat) +=
                static_cast<float>(rank->*fields.RankBonus);
        }
        // Comes after the base stat has been raised, so that the event carries the new value.
        ReportStat(fields.Stat);
    }
    CurrentLevelChanged.Raise();
    _actionsController.SendActionsEvent(
        {.name1 = "stats", .actionType = "up", .name2 = "rank", .str1 = GetCurrentRank()});
}

void UpgradesController::ReportStat(StatName stat) const {
    // Dereferenced unchecked: both callers pass only stats that are in Upgradable.
    const StatFields& fields = *FieldsOf(stat);
    _actionsController.SendActionsEvent(
        {.name1 = "stats",
         .actionType = "up",
         .name2 = fields.StatisticName,
         .int1 = Checked::Truncate(User().CharacterData.BaseStatsData.GetOr(stat)),
         .int2 = Checked::Narrow<int>(User().UpgradesData.*fields.Bonus)});
}

std::string UpgradesController::RankTitle(int rank) const {
    const std::string title = _localeController.GetTranslation("DazOzovezu_title");
    // Rank 0 has no number: it gives the title alone, while rank 3 gives the title followed by 3.
    return rank > 0 ? fmt::format("{} {}", title, rank) : title;
}

}  // namespace moraine
