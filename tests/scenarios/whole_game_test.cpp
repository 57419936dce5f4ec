#include <gmock/gmock.h>

#include "app/game.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/bot.hpp"
#include "tools/bot/monkey.hpp"

namespace moraine {
namespace {

constexpr int Locations = 5;

TEST(WholeGame, TheBotWinsEveryLocationAndAnswersTheQuestionnaireWithoutAnError) {
    constexpr std::uint64_t Seed = 1;
    test::TemporaryFolder folder;
    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = Seed;
    Game game(options);
    Driver driver(game);
    const PlayRecord record = Bot(game, driver, Seed).Play(4 * 3600);

    EXPECT_EQ(record.Stuck, "");
    EXPECT_TRUE(record.Finished);
    EXPECT_THAT(record.Errors, testing::IsEmpty());
    for (int location = 0; location < Locations; ++location) {
        EXPECT_TRUE(std::ranges::any_of(
            record.Levels, [&](const LevelRecord& level) { return level.Location == location && level.Won; }))
            << "location " << location;
    }
}

class Monkeying : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkeying, TheGameAlwaysOffersAWayOn) {
    test::TemporaryFolder folder;
    const MonkeyRecord record =
        Monkey({.Seed = GetParam(), .Seconds = 20 * 60, .DataFolder = folder.Path()}).Run();

    EXPECT_EQ(record.Failure, "");
    EXPECT_GE(record.Seconds, 20 * 60);
    EXPECT_GT(record.Restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkeying, testing::Values(1, 2, 3));

}  // namespace
}  // namespace moraine
