#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/core/signal_bus.hpp"
#include "presentation/input/input_controller.hpp"
#include "tests/scenarios/dropped_tutorials.hpp"
#include "tests/support/broken_tutorials.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/returning_player.hpp"
#include "tests/support/stalled_monkey.hpp"
#include "tools/bot/monkey.hpp"
#include "tools/bot/screen_reading.hpp"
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

// The shipped table with two repeating tutorials in place of the first roll, each one dimmed step that a tap
// ends, on a world condition that holds again at each of their ends; the first starts on the dice panel.
std::string TapsThatStartEachOther() {
    engine::Json table = ShippedTutorials();
    engine::Json& tutorials = *table.Find("Tutorials");
    for (int index = 0; index < 2; ++index) {
        engine::Json tutorial = engine::Json::Parse(fmt::format(
            R"({{"id": "tap{}", "isRepeating": true,
            "startConditions": [{}{{"type": "world", "currentScene": "Core"}}],
            "steps": [{{"completeCondition": {{"type": "soft"}}, "showTapToContinue": true,
                       "highlights": [{{"type": "gui", "target": "coreProgressBar", "element": "self",
                                       "shape": "soft", "bubbleLocaleId": "tutorial_lap"}}]}}]}})",
            index, index ? "" : R"({"type": "uiPanel", "id": "dicePanel", "currentScene": "Core"},)"));
        if (index == 0) {
            test::FirstTutorial(table) = tutorial;
        } else {
            tutorials.Push(tutorial);
        }
    }
    return table.Dump();
}

// The home tutorial of the upgrades with one change.
std::string UpgradesTutorialWith(const std::function<void(engine::Json& steps)>& change) {
    engine::Json table = ShippedTutorials();
    for (engine::Json& tutorial : table.Find("Tutorials")->Items()) {
        if (tutorial.At("id").AsString() == "first_upgrade") {
            change(*tutorial.Find("steps"));
        }
    }
    return table.Dump();
}

// A step of the home tutorial whose target cannot bring the event that it waits for.
struct Unbringable {
    const char* Name;
    std::function<void(engine::Json& steps)> Change;
};

void PrintTo(const Unbringable& change, std::ostream* out) {
    *out << change.Name;
}

const Unbringable UnbringableEvents[] = {
    {"PlayStepPointsAtTheHomeTab",
     [](engine::Json& steps) {
         engine::Json& highlight = steps.Items().at(3).Find("highlights")->Items().at(0);
         highlight.Set("target", "metaBottomPanel");
         highlight.Set("element", "Home");
     }},
    {"HomeStepPointsAtTheUpgradesTab",
     [](engine::Json& steps) {
         steps.Items().at(2).Find("highlights")->Items().at(0).Set("element", "Upgrades");
     }},
    {"TabStepWaitsForTheLoad",
     [](engine::Json& steps) {
         steps.Items().at(0).Set("completeCondition", engine::Json::Parse(R"({"type": "startLoad"})"));
     }},
    {"CardStepWaitsForThePinToStop",
     [](engine::Json& steps) { steps.Items().at(1).Find("completeCondition")->Set("target", "stopMove"); }},
};

// A returning player at the second location, the tutorials on, who has gone through all of them but the
// upgrades.
void StoreReturningPlayerBeforeTheUpgrades(const std::filesystem::path& folder) {
    test::StoreReturningPlayer(folder, 5000, 1);
    const std::filesystem::path file = folder / "files" / "state.json";
    engine::Json state = engine::Json::Parse(engine::ReadFileIfExists(file).value());
    engine::Json completed = engine::Json::MakeArray();
    for (const char* id : {"first_roll", "first_fight", "first_stats", "first_event", "first_heal",
                           "first_minigame", "first_lap", "first_chest"}) {
        completed.Push(engine::Json(id));
    }
    state.Set("CompletedTutorials", completed);
    engine::WriteFile(file, state.Dump());
    engine::WriteFile(folder / "preferences.json", R"({"AcceptPolicy": "Accept"})");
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

// Mend: two repeating tutorials of a tap each, which started each other at each of their ends, held the new
// player from the board however often they tapped; a tap under a held input now counts as no press of the
// player's, so that each runs once and the die rolls.
TEST(BadTutorials, TwoRepeatingTapTutorialsThatStartEachOtherLetTheNewPlayerRoll) {
    test::TemporaryFolder folder;
    DropInTutorials(folder.Path(), TapsThatStartEachOther());
    Game game(GameOn(folder.Path()));
    Driver driver(game);
    driver.Tap(driver.Until("AcceptPolicy", 60).Position);
    while (!driver.Status().Tutorial && driver.Time() < 120) {
        driver.Step(0.1);
    }
    ASSERT_TRUE(driver.Status().Tutorial);
    const engine::Vec2 screen = engine::Vec2(game.Options().Size) * engine::Vec2(0.5f, 0.3f);
    for (int tap = 0; tap < 2; ++tap) {
        driver.Step(1.5);
        driver.Tap(screen);
    }
    driver.Step(1);
    EXPECT_FALSE(driver.Status().Tutorial);
    EXPECT_TRUE(RollsTheDie(game, driver));
}

class UnbringableEvent : public testing::TestWithParam<Unbringable> {};

// Mend: a home tutorial whose target cannot bring the event that its step waits for held a returning player
// at home for good, however often they pressed it; the step now lets go once the bound has passed since the
// first press, and PLAY leaves home.
TEST_P(UnbringableEvent, LetsTheReturningPlayerLeaveHomeWithinTheBoundOfTheFirstPress) {
    test::TemporaryFolder folder;
    StoreReturningPlayerBeforeTheUpgrades(folder.Path());
    DropInTutorials(folder.Path(), UpgradesTutorialWith(GetParam().Change));
    Game game(GameOn(folder.Path()));
    Driver driver(game);
    while (!driver.Status().Tutorial && driver.Time() < 60) {
        driver.Step(0.1);
    }
    ASSERT_TRUE(driver.Status().Tutorial);
    // The player presses what the tutorial lets through, again and again.
    std::optional<double> firstPress;
    while (driver.Status().Tutorial && driver.Time() < 180) {
        const std::vector<SeenButton> buttons = driver.Buttons();
        const auto target =
            std::ranges::find_if(buttons, [](const SeenButton& button) { return !IsControl(button); });
        if (target != buttons.end()) {
            driver.Tap(target->Position);
            firstPress = firstPress.value_or(driver.Time());
        }
        driver.Step(1);
    }
    ASSERT_TRUE(firstPress);
    EXPECT_FALSE(driver.Status().Tutorial);
    EXPECT_LT(driver.Time() - *firstPress, TutorialController::HeldOverNothingPatience + 10);
    if (!driver.FindButton("PlayButton")) {
        const std::vector<SeenButton> buttons = driver.Buttons();
        const auto home = std::ranges::find_if(buttons, [](const SeenButton& button) {
            return BelongsTo(button, "MetaBottomPanel") && NameHas(button, "home");
        });
        ASSERT_NE(home, buttons.end()) << DescribeScreen(driver.Status(), buttons);
        driver.Tap(home->Position);
    }
    driver.Tap(driver.Until("PlayButton", 5).Position);
    EXPECT_NO_THROW(driver.Until("DicePanel/RollButton", 60));
}

INSTANTIATE_TEST_SUITE_P(Each, UnbringableEvent, testing::ValuesIn(UnbringableEvents),
                         [](const auto& info) { return std::string(info.param.Name); });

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

// The monkey answers a tutorial that holds the input as a player would and counts it as a way on only once it
// has let the player go: over these tables, whose tutorials now let the player go when answered, it finds its
// way on at every check, as it does not over a game that keeps the player under them.
TEST(MonkeyWatching, TutorialsThatLetThePlayerGoWhenAnsweredAreAWayOn) {
    const struct {
        const char* Name;
        bool ReturningPlayer;
        std::string Table;
    } games[] = {
        {"two tap tutorials that start each other", false, TapsThatStartEachOther()},
        {"a play step on the home tab", true, UpgradesTutorialWith(UnbringableEvents[0].Change)},
    };
    for (const auto& [name, returning, table] : games) {
        SCOPED_TRACE(name);
        const test::TemporaryFolder folder;
        if (returning) {
            StoreReturningPlayerBeforeTheUpgrades(folder.Path());
        }
        DropInTutorials(folder.Path(), table);
        const MonkeyRecord record =
            Monkey({.Seed = 5, .Seconds = 150, .CheckEvery = 30, .DataFolder = folder.Path()}).Run();
        EXPECT_EQ(record.Failure, "");
        EXPECT_GE(record.Checks, 4);
    }
}

}  // namespace
}  // namespace moraine
