#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/core/signal_bus.hpp"
#include "presentation/input/input_controller.hpp"
#include "tests/scenarios/dropped_tutorials.hpp"
#include "tests/support/broken_tutorials.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/stalled_monkey.hpp"
#include "tools/bot/monkey.hpp"
#include "tools/driver/driver.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {
namespace {

// Repeating tutorials whose world conditions always hold and whose first step fails at once.
std::string FailingAtOnce(int count) {
    std::string table = R"({"Tutorials": [)";
    for (int index = 0; index < count; ++index) {
        table +=
            fmt::format(R"({}{{"id": "bad{}", "isRepeating": true, "startConditions": [{{"type": "world"}}],
            "steps": [{{"completeCondition": {{"type": "closeWindow", "target": "noSuchWindow"}}}}]}})",
                        index ? "," : "", index);
    }
    return table + "]}";
}

// Repeating tutorials that each dim the board for 5 s on the clock; the first starts on the dice panel, and
// all start on a world condition, which holds again at each of their ends.
std::string HoldingAndRepeating(int count) {
    std::string table = R"({"Tutorials": [)";
    for (int index = 0; index < count; ++index) {
        table +=
            fmt::format(R"({}{{"id": "hold{}", "isRepeating": true,
            "startConditions": [{}{{"type": "world"}}],
            "steps": [{{"completeCondition": {{"type": "timeOut", "target": "5"}},
                       "highlights": [{{"type": "gui", "target": "coreProgressBar", "element": "self",
                                       "interactable": false, "checkTargetAlive": false}}]}}]}})",
                        index ? "," : "", index,
                        index ? "" : R"({"type": "uiPanel", "id": "dicePanel", "currentScene": "Core"},)");
    }
    return table + "]}";
}

// The game on a data folder, at one seed.
GameOptions GameOn(const std::filesystem::path& folder) {
    GameOptions options;
    options.DataFolder = folder;
    options.Seed = 1;
    return options;
}

TEST(BadTutorials, RepeatingTutorialsThatFailAtOnceLetEveryStartReachItsScreen) {
    for (const int count : {2, 3}) {
        SCOPED_TRACE(count);
        test::TemporaryFolder folder;
        DropInTutorials(folder.Path(), FailingAtOnce(count));
        const GameOptions options = GameOn(folder.Path());
        {
            Game game(options);
            Driver driver(game);
            driver.Tap(driver.Until("AcceptPolicy", 60).Position);
            EXPECT_NO_THROW(driver.Until("DicePanel/RollButton", 60));
        }
        Game game(options);  // home, where world conditions are tried
        Driver driver(game);
        EXPECT_NO_THROW(driver.Until("PlayButton", 60));
        driver.Step(2);
        EXPECT_FALSE(driver.Status().Tutorial);
    }
}

// Taps the roll button once it can be pressed, and answers whether the die then rolled.
bool RollsTheDie(Game& game, Driver& driver) {
    int rolls = 0;
    const engine::Scope watching;
    game.Services().Get<engine::SignalBus>().Subscribe<TutorialSignal>(
        watching, [&rolls](const TutorialSignal& signal) { rolls += signal.EventName == "roll_dice"; });
    driver.Tap(driver.Until("DicePanel/RollButton", 60).Position);
    driver.Step(1);
    return rolls == 1;
}

// Mend: a repeating tutorial that holds the input and starts again at its own end, or two that hand over to
// each other, held the new player for good; now none starts again before the player has pressed something.
TEST(BadTutorials, RepeatingTutorialsThatHoldTheInputLetTheNewPlayerRollBetweenTheirRuns) {
    for (const int count : {1, 2}) {
        SCOPED_TRACE(count);
        test::TemporaryFolder folder;
        DropInTutorials(folder.Path(), HoldingAndRepeating(count));
        Game game(GameOn(folder.Path()));
        Driver driver(game);
        auto& tutorial = game.Services().Get<TutorialController>();
        std::vector<std::string> started;
        const engine::Scope watching;
        tutorial.TutorialStart.Subscribe(watching,
                                         [&] { started.push_back(tutorial.CurrentTutorial()->id); });
        driver.Tap(driver.Until("AcceptPolicy", 60).Position);
        // Each runs once, 5 s on the clock.
        driver.Until("DicePanel/RollButton", 5.0 * count + 5);
        EXPECT_FALSE(driver.Status().Tutorial);
        EXPECT_EQ(fmt::format("{}", fmt::join(started, " ")), count == 1 ? "hold0" : "hold0 hold1");
        EXPECT_TRUE(RollsTheDie(game, driver));
    }
}

class UnplayableTutorials : public testing::TestWithParam<test::TutorialsChange> {};

// The shipped table plays in place of the update's: the new player's first roll, and after a restart, PLAY
// and a roll.
TEST_P(UnplayableTutorials, GiveWayToTheShippedTableSoThatTheFirstBoardCanBePlayed) {
    static const engine::Json shipped = ShippedTutorials();
    engine::Json table = shipped;
    GetParam().Apply(table);
    test::TemporaryFolder folder;
    DropInTutorials(folder.Path(), table.Dump());
    const GameOptions options = GameOn(folder.Path());
    const test::LogCapture log;
    {
        Game game(options);
        Driver driver(game);
        driver.Tap(driver.Until("AcceptPolicy", 60).Position);
        EXPECT_TRUE(RollsTheDie(game, driver));
    }
    Game game(options);
    Driver driver(game);
    driver.Tap(driver.Until("PlayButton", 60).Position);
    EXPECT_TRUE(RollsTheDie(game, driver));
    // Once at each start; the statistics repeat the line.
    EXPECT_EQ(
        std::ranges::count_if(log.Lines(),
                              [](const engine::LogLine& line) {
                                  return line.Text.starts_with("The soft update's tutorials.json is ignored");
                              }),
        2);
}

INSTANTIATE_TEST_SUITE_P(Each, UnplayableTutorials, testing::ValuesIn(test::UnplayableTutorials()),
                         [](const auto& info) { return info.param.Name; });

// Mend: an update whose first tutorial holds the input over a roll button that it does not let through,
// waiting for a window that the board never opens, lets the new player roll once the bound is over.
TEST(BadTutorials, AStepThatHoldsTheInputOverNothingLetsTheNewPlayerRollWithinTheBound) {
    engine::Json table = ShippedTutorials();
    test::FirstTutorial(table).Find("steps")->Items().at(1).Set(
        "completeCondition", engine::Json::Parse(R"({"type": "openWindow", "target": "upgradesWindow"})"));
    test::RollHighlight(table).Set("interactable", false);
    test::TemporaryFolder folder;
    DropInTutorials(folder.Path(), table.Dump());
    Game game(GameOn(folder.Path()));
    Driver driver(game);
    driver.Tap(driver.Until("AcceptPolicy", 60).Position);
    while (!driver.Status().Tutorial && driver.Time() < 120) {
        driver.Step(0.1);
    }
    const double started = driver.Time();
    // The first step's 4.3 s on the clock, then the step that holds the player over nothing.
    driver.Until("DicePanel/RollButton", 4.3 + TutorialController::HeldOverNothingPatience + 1);
    EXPECT_GT(driver.Time() - started, TutorialController::HeldOverNothingPatience);
    EXPECT_FALSE(driver.Status().Tutorial);
    EXPECT_TRUE(RollsTheDie(game, driver));
}

// The input gate as a tutorial that never gave the input back would leave it: once a tutorial has shut it, it
// stays shut.
class GateThatStaysShut : public IInputController {
public:
    GateThatStaysShut(IInputModule& inputModule, ILogger<InputController>& logger)
        : _gate(inputModule, logger) {}

    void SetInputEnabled(InputSource source, bool value) override {
        _shut = _shut || (source == InputSource::Tutorial && !value);
        _gate.SetInputEnabled(source, value && !(_shut && source == InputSource::Tutorial));
    }
    bool GetInputEnabled() const override { return _gate.GetInputEnabled(); }
    std::vector<std::string> InputBlockers() const override { return _gate.InputBlockers(); }

private:
    InputController _gate;
    bool _shut = false;
};

// The shipped first tutorial dims the board and lets the roll button through; once it ends, nothing on the
// board can be pressed any more, and the player is held for good: a screen with nothing to press is no way
// on.
TEST(MonkeyWatching, AGateThatStaysShutIsNoWayOn) {
    const test::TemporaryFolder folder;
    const MonkeyRecord record = test::MonkeyOver<GateThatStaysShut, IInputController>(3, folder.Path());

    EXPECT_THAT(record.Failure, testing::StartsWith("Seed 3: "));
    EXPECT_THAT(record.Failure, testing::HasSubstr("scene Core"));
    EXPECT_THAT(record.Failure, testing::Not(testing::HasSubstr(", button ")));
    EXPECT_LT(record.Seconds, 600);
}

}  // namespace
}  // namespace moraine
