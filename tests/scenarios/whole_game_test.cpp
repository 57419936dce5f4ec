#include <gmock/gmock.h>

#include "app/game.hpp"
#include "presentation/scenes/scene_manager.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/bot.hpp"
#include "tools/bot/monkey.hpp"

namespace moraine {
namespace {

constexpr int Locations = 5;

class BotPlaying : public testing::TestWithParam<std::uint64_t> {};

TEST_P(BotPlaying, FromAFreshStartThroughEveryLocationToTheQuestionnaireWithoutAnError) {
    test::TemporaryFolder folder;
    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = GetParam();
    Game game(options);
    Driver driver(game);
    const PlayRecord record = Bot(game, driver, GetParam()).Play(4 * 3600);

    EXPECT_EQ(record.Stuck, "");
    EXPECT_TRUE(record.Finished);
    EXPECT_THAT(record.Errors, testing::IsEmpty());
    for (int location = 0; location < Locations; ++location) {
        EXPECT_TRUE(std::ranges::any_of(
            record.Levels, [&](const LevelRecord& level) { return level.Location == location && level.Won; }))
            << "location " << location;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BotPlaying, testing::Values(1, 2, 3));

class Monkeying : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkeying, TheGameAlwaysOffersAWayOn) {
    test::TemporaryFolder folder;
    const MonkeyRecord record =
        Monkey({.Seed = GetParam(), .Seconds = 20 * 60, .DataFolder = folder.Path()}).Run();

    EXPECT_EQ(record.Failure, "");
    EXPECT_THAT(record.Errors, testing::IsEmpty()) << "seed " << GetParam();
    EXPECT_GE(record.Seconds, 20 * 60);
    EXPECT_GT(record.Restarts, 0);
    EXPECT_GT(record.Fights, 0);
    EXPECT_GT(record.Homecomings, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkeying, testing::Range<std::uint64_t>(1, 9));

// Never gets past the loading screen.
class StalledSceneManager : public SceneManager {
public:
    using SceneManager::SceneManager;

    engine::Task<> Show(Scene, bool) override { return {}; }
};

TEST(MonkeyWatching, AGameThatOffersNoWayOnFailsWithTheSeedThatReplaysIt) {
    test::TemporaryFolder folder;
    const MonkeyRecord record = Monkey({.Seed = 7,
                                        .Seconds = 600,
                                        .CheckEvery = 30,
                                        .DataFolder = folder.Path(),
                                        .Rebind =
                                            [](engine::Container& services) {
                                                services.Bind<StalledSceneManager>().As<ISceneManager>();
                                            }})
                                    .Run();

    EXPECT_THAT(record.Failure, testing::StartsWith("Seed 7: "));
    EXPECT_THAT(record.Failure, testing::HasSubstr("loading"));
    EXPECT_LT(record.Seconds, 600);
}

}  // namespace
}  // namespace moraine
