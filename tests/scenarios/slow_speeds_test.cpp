#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/user/moraine_user_data.hpp"
#include "tests/scenarios/dropped_tutorials.hpp"
#include "tests/support/log_capture.hpp"
#include "tools/bot/bot.hpp"

namespace moraine {
namespace {

// The slowest speed of an update's core table is one that the player may keep for a whole level. At x0.5 the
// fights go by; x0.06, whose turns would take over 2 min each, and x0.001, whose run-up to a fight alone
// would take 500 s, give way to the shipped speeds.
TEST(SlowSpeeds, FightsGoOnAtTheSlowestSpeedThatIsTaken) {
    const struct {
        const char* Speeds;
        float Played;
    } cases[] = {{"[0.5]", 0.5f}, {"[0.06]", 1}, {"[0.001]", 1}, {"[1e-30]", 1}};
    for (const auto& [speeds, played] : cases) {
        SCOPED_TRACE(speeds);
        test::TemporaryFolder folder;
        DropInUpdate(folder.Path(), "core_model.json",
                     fmt::format(R"({{"RoundsLimit": 30, "GameSpeedMultipliers": {}}})", speeds));
        engine::WriteFile(folder.Path() / "preferences.json", R"({"AcceptPolicy": 1, "TutorialEnabled": 0})");
        test::LogCapture log;
        GameOptions options;
        options.DataFolder = folder.Path();
        options.Seed = 5;
        Game game(options);
        Driver driver(game);
        // A fight begins only once the one before it has ended.
        const PlayRecord record = Bot(game, driver, 5).Play(240);
        EXPECT_GE(record.Fights, 3) << record.Stuck;
        EXPECT_THAT(record.Stuck, testing::StartsWith("The game was not over after 240 s"));
        const MoraineUserData* user = GameWatch(game).User();
        ASSERT_TRUE(user);
        EXPECT_EQ(user->SpeedMultiplier, played);
        EXPECT_EQ(log.Count("The soft update's core_model.json is ignored") > 0, played == 1);
    }
}

}  // namespace
}  // namespace moraine
