#pragma once

#include <limits>

#include <boost/describe/class.hpp>

namespace moraine {

struct WheelOfFortuneConfig {
    // The cells that the wheel's window lays out, around which its light runs.
    static constexpr int Cells = 10;

    // The light's steps to the `target`-th of `cells` cells, whole turns first, and how many of the last
    // ones slow down.
    struct Spin {
        int Steps = 0;
        int SlowSteps = 0;
    };
    Spin SpinTo(int cells, int target) const;
    // The seconds of game time that the light runs to that cell at 60 frames a second, each step waiting its
    // delay in whole frames, one at least. It stops counting once past `most`.
    double SpinSeconds(int cells, int target, double most = std::numeric_limits<double>::infinity()) const;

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
    // The seconds of game time that a reel turns for: a multiplier that would stop it, or turn it backwards,
    // leaves it at its normal time.
    float ReelSpinSeconds() const;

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
