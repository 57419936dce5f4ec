#pragma once

#include <boost/describe/class.hpp>

namespace moraine {

struct WheelOfFortuneConfig {
    float CommonWeight = 0;
    float EpicWeight = 0;
    float LegendaryWeight = 0;
    float NumOfCircles = 0;
    float SlowStagePart = 0;
    float TimeBetweenChange = 0;
    float SlowSpeed = 0;
    float CommonAmount = 0;
    float EpicAmount = 0;
    float LegendaryAmount = 0;
};
BOOST_DESCRIBE_STRUCT(WheelOfFortuneConfig, (),
                      (CommonWeight, EpicWeight, LegendaryWeight, NumOfCircles, SlowStagePart,
                       TimeBetweenChange, SlowSpeed, CommonAmount, EpicAmount, LegendaryAmount))

// The gold slot machine.
struct LuckTreasureConfig {
    float X3Probability = 0;
    float SmallAmount = 0;
    float MediumAmount = 0;
    float BigAmount = 0;
};
BOOST_DESCRIBE_STRUCT(LuckTreasureConfig, (), (X3Probability, SmallAmount, MediumAmount, BigAmount))

// The card merchant.
struct LuckyMerchantConfig {
    float CommonChance = 0;
    float EpicChance = 0;
    float LegendaryChance = 0;
    float SpinSpeedMultiplier = 0;
};
BOOST_DESCRIBE_STRUCT(LuckyMerchantConfig, (),
                      (CommonChance, EpicChance, LegendaryChance, SpinSpeedMultiplier))

// The treasure game.
struct LudwigTreasureConfig {
    float SmallPropability = 0;
    float MediumPropability = 0;
    float LargePropability = 0;
    float SmallAmount = 0;
    float MediumAmount = 0;
    float BigAmount = 0;
};
BOOST_DESCRIBE_STRUCT(LudwigTreasureConfig, (),
                      (SmallPropability, MediumPropability, LargePropability, SmallAmount, MediumAmount,
                       BigAmount))

}  // namespace moraine
