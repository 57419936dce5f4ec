#include <regex>

#include <gmock/gmock.h>

#include "app/game.hpp"
#include "engine/data/file.hpp"
#include "presentation/scenes/scene_manager.hpp"
#include "tests/support/returning_player.hpp"
#include "tests/support/stalled_monkey.hpp"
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

// The shipped file with every number in it at 2147483647.
std::string AtTheLimit(const std::filesystem::path& file) {
    static const std::regex number(R"((^|[\[,:\s])-?[0-9]+(\.[0-9]+)?(?=[\s,\]\}]|$))",
                                   std::regex::multiline);
    return std::regex_replace(engine::ReadFileIfExists(file).value(), number, "$012147483647");
}

// Every number of every table and level file of a soft update at 2147483647, gold next to the most that the
// save holds and the counters of the preferences at their limit: what breaks a rule of the game gives way to
// the shipped file, the rest is played, and nothing overflows (the sanitizers end the test if it does).
TEST(LimitPlaying, NumbersAtTheirLimitsPlayWithoutOverflow) {
    test::TemporaryFolder folder;
    const std::filesystem::path groups =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/groups";
    const std::filesystem::path updates = test::SoftUpdateFolder(folder.Path());
    std::filesystem::create_directories(updates);
    for (const char* group : {"configs", "levels"}) {
        for (const auto& entry : std::filesystem::directory_iterator(groups / group)) {
            const std::string name = entry.path().filename();
            // A CSV table of the soft update has no extension.
            const std::string installed = name.ends_with(".csv") ? entry.path().stem().string() : name;
            engine::WriteFile(updates / installed, AtTheLimit(entry.path()));
        }
    }
    test::StoreReturningPlayer(folder.Path(), std::numeric_limits<std::int64_t>::max() - 1000);
    engine::WriteFile(folder.Path() / "preferences.json",
                      R"({"AcceptPolicy": 1, "EnterCount": 2147483647, "SessionCount": 2147483647})");

    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = 5;
    Game game(options);
    Driver driver(game);
    const PlayRecord record = Bot(game, driver, 5).Play(15 * 60);
    EXPECT_FALSE(record.Levels.empty());
    EXPECT_GT(record.Fights, 0);
}

// Never gets past the loading screen.
class StalledSceneManager : public SceneManager {
public:
    using SceneManager::SceneManager;

    engine::Task<> Show(Scene, bool) override { return {}; }
};

TEST(MonkeyWatching, AGameThatOffersNoWayOnFailsWithTheSeedThatReplaysIt) {
    test::TemporaryFolder folder;
    const MonkeyRecord record = test::MonkeyOver<StalledSceneManager, ISceneManager>(7, folder.Path());

    EXPECT_THAT(record.Failure, testing::StartsWith("Seed 7: "));
    EXPECT_THAT(record.Failure, testing::HasSubstr("loading"));
    EXPECT_LT(record.Seconds, 600);
}

}  // namespace
}  // namespace moraine
