#pragma once

#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/models/stat_name.hpp"

namespace moraine {

// Row i prices and rewards the single upgrades of rank i.
struct UpgradeModel {
    int Level = 0;
    int Cost = 0;
    int AttackValue = 0;
    int HPValue = 0;
    int DefValue = 0;
    int Amount = 0;  // the counter value at which a stat is complete
    int ExtraGold = 0;
    int ExtraExp = 0;
    int LevelNameID = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeModel, (),
                      (Level, Cost, AttackValue, HPValue, DefValue, Amount, ExtraGold, ExtraExp, LevelNameID))

// Row i is the bonus for reaching rank i.
struct UpgradeRankModel {
    int AttackValue = 0;
    int HPValue = 0;
    int DefValue = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeRankModel, (), (AttackValue, HPValue, DefValue))

struct UpgradesModel {
    bool HasModelForLevel(int index) const { return index >= 0 && std::cmp_less(index, Upgrades.size()); }
    const UpgradeModel& GetUpgradeModelByIndex(int index) const { return Upgrades.at(index); }
    bool HasRankForLevel(int index) const { return index >= 0 && std::cmp_less(index, Ranks.size()); }
    const UpgradeRankModel& GetRankModelByIndex(int index) const { return Ranks.at(index); }

    std::vector<UpgradeModel> Upgrades;
    std::vector<UpgradeRankModel> Ranks;
};

// How one stat's value and price would grow step by step.
struct Stat {
    moraine::StatName StatName{};
    int MaxLevel = 0;
    float StartValue = 0;
    float FirstValueStep = 0;
    float ValueStep = 0;
    float StartPrice = 0;
    float StepPrice = 0;
    float FirstStepPrice = 0;
};
BOOST_DESCRIBE_STRUCT(Stat, (),
                      (StatName, MaxLevel, StartValue, FirstValueStep, ValueStep, StartPrice, StepPrice,
                       FirstStepPrice))

struct StatsModel {
    std::vector<Stat> Stats;
};
BOOST_DESCRIBE_STRUCT(StatsModel, (), (Stats))

}  // namespace moraine
