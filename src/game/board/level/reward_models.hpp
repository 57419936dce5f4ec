/*
 * Gives the two rewards of the start cell the same amounts through one base record, so that they
 * differ just in the property type that they report.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/board/level/cell_property.hpp"

namespace moraine {

// What the start cell pays.
struct LapReward : ICellProperty {
    int Gold = 0;
    int Exp = 0;
    bool IsFullHeal = false;
};
BOOST_DESCRIBE_STRUCT(LapReward, (ICellProperty), (Gold, Exp, IsFullHeal))

// For passing or reaching it.
struct RoundRewardModel : LapReward {
    // None, because a round's reward is found by its round number in `GetRoundReward` and not
    // through a cell's type.
    CellPropertyType PropertyType() const override { return CellPropertyType::None; }
};
// Has no members of its own to name; the amounts are described with the base.
BOOST_DESCRIBE_STRUCT(RoundRewardModel, (LapReward), ())

// For stopping on it.
struct StartRewardModel : LapReward {
    CellPropertyType PropertyType() const override { return CellPropertyType::Start; }
};
BOOST_DESCRIBE_STRUCT(StartRewardModel, (LapReward), ())

struct RoundRewardModels {
    std::vector<std::shared_ptr<RoundRewardModel>> RoundRewards;
};
BOOST_DESCRIBE_STRUCT(RoundRewardModels, (), (RoundRewards))

struct StartRewardModels {
    std::vector<std::shared_ptr<StartRewardModel>> StartRewards;
};
BOOST_DESCRIBE_STRUCT(StartRewardModels, (), (StartRewards))

}  // namespace moraine
