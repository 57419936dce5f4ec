/*
 * Works out the figures of two hand-made games, one that wins all five locations and one that
 * stops in the third, and checks that a game written as a line of JSON reads back the same.
 */
#include "tools/bot/balance.hpp"

#include <gmock/gmock.h>

namespace moraine {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

std::vector<PlayRecord> TwoGames() {
    PlayRecord beatAll{.Seed = 1, .Fights = 10, .FightsAtRoundLimit = 1};
    beatAll.Levels = {{0, true, 120}, {1, false, 60}, {1, true, 300},
                      {2, true, 200}, {3, true, 240}, {4, true, 360}};
    PlayRecord stopped{.Seed = 2, .Fights = 10, .Stuck = "time ran out"};
    stopped.Levels = {{0, true, 180}, {1, true, 200}, {2, false, 50}};
    return {beatAll, stopped};
}

TEST(BalanceFigures, CountFirstTriesPerLocationLevelsToTheLastWinAndWonMinutes) {
    const BalanceFigures figures = FiguresOf(TwoGames(), 5);

    EXPECT_THAT(figures.Reached, ElementsAre(2, 2, 2, 1, 1));
    // Only a game's first level at a location counts: at location 1 one game lost first and the
    // other won, so 1 of 2, and the later win adds nothing.
    EXPECT_THAT(figures.FirstTry, ElementsAre(1, 0.5, 0.5, 1, 1));
    EXPECT_EQ(figures.BeatAll, 1);
    EXPECT_EQ(figures.MedianLevelsToBeatAll, 6);
    // The won levels last 120, 180, 200, 200, 240, 300 and 360 s, so the middle one is 200 s.
    EXPECT_THAT(figures.MedianWonLevelMinutes, DoubleNear(200.0 / 60, 1e-9));
    EXPECT_THAT(figures.RoundLimitShare, DoubleNear(0.05, 1e-9));
}

TEST(BalanceFigures, AGameSurvivesItsLineOfJson) {
    PlayRecord game = TwoGames().back();
    game.Finished = true;
    game.Errors = {"one \"quoted\"\nline"};
    const PlayRecord read = Deserialize(Serialize(game));

    EXPECT_EQ(Serialize(read), Serialize(game));
    EXPECT_EQ(read.Stuck, "time ran out");
    EXPECT_THAT(read.Errors, ElementsAre("one \"quoted\"\nline"));
    EXPECT_EQ(read.Levels.at(2).Location, 2);
}

}  // namespace
}  // namespace moraine
