#include <gmock/gmock.h>

#include "app/game.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "presentation/input/input_controller.hpp"
#include "tests/scenarios/dropped_tutorials.hpp"
#include "tools/bot/screen_reading.hpp"
#include "tools/driver/driver.hpp"
#include "tutorial/tutorial_controller.hpp"

namespace moraine {
namespace {

constexpr double PlayLimit = 1200;  // seconds of play for the first level
constexpr double TapAfter = 0.9;  // seconds after the home screen appears, within the chest tutorial's start

std::unique_ptr<Game> Start(const std::filesystem::path& folder) {
    GameOptions options;
    options.DataFolder = folder;
    options.Seed = 1;
    return std::make_unique<Game>(options);
}

bool AtHome(const Driver& driver) {
    const GameStatus status = driver.Status();
    return status.Scene == Scene::Meta && !status.Loading;
}

// As a new player plays the first level: consent, every roll, the first onward button of each window, and a
// tap on the screen where a tutorial shows no button.
void PlayFirstLevel(Game& game, Driver& driver) {
    double lastScreenTap = -10;
    while (!AtHome(driver)) {
        if (driver.Time() > PlayLimit) {
            throw std::runtime_error("The first level did not end: " +
                                     DescribeScreen(driver.Status(), driver.Buttons()));
        }
        const GameStatus status = driver.Status();
        const std::vector<SeenButton> buttons = driver.Buttons();
        const SeenButton* onward = nullptr;
        for (const SeenButton& button : buttons) {
            const bool fits = status.Scene == Scene::NONE || BelongsTo(button, "DicePanel/RollButton") ||
                              ((IsOnWindow(button, status.Windows) || IsOnPopup(button, status.Panels) ||
                                (status.Tutorial && !IsControl(button))) &&
                               !IsWayOut(button));
            onward = onward ? onward : fits ? &button : nullptr;
        }
        if (onward) {
            driver.Tap(onward->Position);
        } else if (status.Tutorial && driver.Time() - lastScreenTap > 1.5) {
            lastScreenTap = driver.Time();
            driver.Tap(engine::Vec2(game.Options().Size) * engine::Vec2(0.5f, 0.3f));
        }
        // Frame by frame through the loading screen, so that the return ends as soon as home shows.
        driver.Step(status.Loading ? 1.0 / Driver::FramesPerSecond : 0.25);
    }
}

// Whether a tutorial holds the input over nothing that a finger can use.
bool HeldOverNothing(Game& game, const Driver& driver) {
    return driver.Status().Tutorial && !game.Services().Get<IInputController>().GetInputEnabled() &&
           !game.Services().Get<TutorialController>().WaitsForTap() && driver.Buttons().empty();
}

// A new player's first arrival at the home screen, with the first level won; with the shipped tutorials, or
// with a table whose chest step first waits 1.6 s, in which the player can act unguided.
class FirstHome : public testing::TestWithParam<bool> {
protected:
    // From a fresh data folder, to the moment that the home screen appears.
    Driver& ComeHome() {
        _driver.reset();
        _game.reset();
        _folder.emplace();
        if (GetParam()) {
            static const std::string delayed = ShippedTutorialsWithDelay("first_chest", 1.6f);
            DropInTutorials(_folder->Path(), delayed);
        }
        _game = Start(_folder->Path());
        _driver.emplace(*_game);
        PlayFirstLevel(*_game, *_driver);
        return *_driver;
    }
    // Over the next seconds, the longest time that a tutorial held the input over nothing.
    double LongestHeldOverNothing(double seconds) {
        double longest = 0;
        double held = 0;
        for (double waited = 0; waited < seconds; waited += 0.1) {
            held = HeldOverNothing(*_game, *_driver) ? held + 0.1 : 0;
            longest = std::max(longest, held);
            _driver->Step(0.1);
        }
        return longest;
    }

    std::optional<test::TemporaryFolder> _folder;
    std::unique_ptr<Game> _game;
    std::optional<Driver> _driver;
};

TEST_P(FirstHome, AChestTappedAtOnceLeavesTheHomeScreenPlayableAndTheTutorialNeverHoldsIt) {
    Driver& driver = ComeHome();
    driver.Step(TapAfter);
    driver.Tap(driver.Until("MetaChestsPanel/Chest1", 1).Position);
    EXPECT_LT(LongestHeldOverNothing(6), 1);
    // Whatever the chest opened, its windows close as a player would close them.
    for (int tap = 0; tap < 10 && !driver.Status().Windows.empty(); ++tap) {
        const GameStatus status = driver.Status();
        const std::vector<SeenButton> buttons = driver.Buttons();
        const auto onward = std::ranges::find_if(
            buttons, [&](const SeenButton& button) { return IsOnWindow(button, status.Windows); });
        ASSERT_NE(onward, buttons.end()) << DescribeScreen(status, buttons);
        driver.Tap(onward->Position);
        EXPECT_LT(LongestHeldOverNothing(3), 1);
    }
    EXPECT_LT(LongestHeldOverNothing(10), 1);
    EXPECT_FALSE(driver.Buttons().empty()) << DescribeScreen(driver.Status(), driver.Buttons());
    EXPECT_EQ(driver.Status().Errors, 0);
}

TEST_P(FirstHome, AnyHomeButtonTappedAtOnceLeavesTheGamePlayable) {
    std::vector<std::string> paths;
    {
        Driver& driver = ComeHome();
        driver.Step(TapAfter);
        for (const SeenButton& button : driver.Buttons()) {
            paths.push_back(button.Path);
        }
    }
    ASSERT_THAT(paths, testing::Contains("MetaChestsPanel/Chest1"));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Driver& driver = ComeHome();
        driver.Step(TapAfter);
        if (const std::optional<SeenButton> button = driver.FindButton(path)) {
            driver.Tap(button->Position);
        }
        EXPECT_LT(LongestHeldOverNothing(12), 1);
        EXPECT_FALSE(driver.Buttons().empty()) << DescribeScreen(driver.Status(), driver.Buttons());
        EXPECT_EQ(driver.Status().Errors, 0);
    }
}

// The first chest, tapped so many seconds after the home screen appears, while its lock still opens and the
// chest tutorial points at it.
class FirstChestTap : public testing::TestWithParam<double> {};

TEST_P(FirstChestTap, OpensTheChestAndPaysAtOnce) {
    const test::TemporaryFolder folder;
    const std::unique_ptr<Game> game = Start(folder.Path());
    Driver driver(*game);
    PlayFirstLevel(*game, driver);
    MoraineUserData& user = *game->Services().Get<MoraineUserController>().GetState();
    const std::int64_t before = user.UserCurrencyData.GetValue(CurrencyData::Types::Hard);
    const auto& chest =
        game->Services().Get<MoraineConfigsController>().GetModel()->LocationsModel.LocationsRewards;
    ASSERT_FALSE(chest.empty());

    driver.Step(GetParam());
    driver.Tap(driver.Until("MetaChestsPanel/Chest1", 1).Position);
    driver.Step(1);
    EXPECT_THAT(driver.Status().Windows, testing::Contains(Window::RewardWindow))
        << DescribeScreen(driver.Status(), driver.Buttons());
    EXPECT_EQ(user.UserCurrencyData.GetValue(CurrencyData::Types::Hard),
              before + chest.front().Reward.rewards.front()->Value());
    ASSERT_EQ(user.GameData.LocationsRewards.size(), 1u);
    EXPECT_EQ(user.GameData.LocationsRewards.front().LocationIndex, 0);
    EXPECT_EQ(driver.Status().Errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, FirstChestTap, testing::Values(0.0, 0.3, 0.6, 1.0),
                         [](const testing::TestParamInfo<double>& info) {
                             return fmt::format("At{}ms", static_cast<int>(info.param * 1000));
                         });

INSTANTIATE_TEST_SUITE_P(Tables, FirstHome, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ChestStepDelayed" : "Shipped";
                         });

}  // namespace
}  // namespace moraine
