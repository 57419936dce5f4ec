/*
 * Drives a small level through whole moves with forced rolls and checks pin, gold, rounds,
 * statistics, saved state and tutorial signals. Laps, flows and files are set before Start, which
 * builds the level from them; Walk serves where a finished move is checked, Roll where the move is
 * looked at midway. The pin's index wraps on a board of 24 cells, and the start cell at index 0
 * holds the boss in the last lap. Errors gathers reports during a test, so tests that look for a
 * particular one clear it first.
 */
#include "engine/core/signal_bus.hpp"
#include "engine/data/file.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/state/battle_system.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/views/background_parallax.hpp"
#include "game/board/views/cell_view.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/game/board/small_level.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using engine::Json;

class Moves : public SmallLevel {
protected:
    // Needs a started level, because the first cell is read without a check for an empty board. A
    // view of another type and a missing view both give false, since dynamic_cast yields null for
    // either.
    template <class Chip>
    bool StartChipIs() {
        return dynamic_cast<Chip*>(Board().Cells().begin()->second->CellPoint().View()) != nullptr;
    }
    BattleState Battle() { return Core().RequireSystem<BattleSystem>().BattleState(); }
};

TEST_F(Moves, LapsPayAndTheLastOneEndsAtTheBoss) {
    Start();
    Walk(20);
    Walk(5);
    // The second walk crosses the start cell: 20 + 5 = 25, which wraps to 1 and opens the second
    // round.
    EXPECT_EQ(PinIndex(), 1);
    // Each of the two landings gives 1, and the start cell passed between them gives 100.
    EXPECT_EQ(Gold(), 1 + 100 + 1);
    EXPECT_EQ(TextOf("StartChip/Counter"), "2/3");

    Walk(23);  // stops on the start cell, which pays both rewards
    EXPECT_EQ(Gold(), 102 + 200 + 1000);
    EXPECT_EQ(Board().Round.Value(), 3);
    EXPECT_TRUE(StartChipIs<StartCellView>());
    Walk(22);
    // Round 3 is the last, yet the chip was still the ordinary one when the pin landed there. By
    // the end of the next walk the boss has taken its place.
    EXPECT_TRUE(StartChipIs<BattleBossCellView>());

    // From cell 22 only two steps remain, so a six would carry the pin on to cell 4. The boss
    // stops it at 0 instead.
    Roll(6);
    UntilOpen(Window::CoreCompletedWindow);
    EXPECT_TRUE(Level().LevelState.Win);
    EXPECT_EQ(PinIndex(), 0);
    const StatisticEventActions boss = Statistics("roll").back();
    // Five rolls were made, and 76 is their sum, 20 + 5 + 23 + 22 + 6: the last roll counts in
    // full although the pin went only two cells.
    EXPECT_THAT((std::array{boss.int3, boss.int4, boss.int5, boss.int6, boss.int8, boss.int9, boss.int10}),
                ElementsAre(5, 76, 3, 0, 6, 1, 1));
    EXPECT_EQ(boss.str2, "Boss");
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Moves, ALostBossFightEndsTheMoveOnTheStartCell) {
    SetLaps({"1"});
    SetFile("location1_bosses.json",
            R"({"Bosses": [{"Type": "MoraineEnemy", "Damage": 9999, "Health": 9999}]})");
    Start();
    // With a single lap the first round is also the last, so the boss waits on the start cell
    // before any roll.
    EXPECT_TRUE(StartChipIs<BattleBossCellView>());
    Walk(22);
    Roll(6);
    UntilOpen(Window::CoreCompletedWindow);
    Views().Hide(Window::CoreCompletedWindow);
    FinishMove();
    // A roll after the lost fight must not move the pin, which is still on 0 three seconds later.
    Roll(1);
    Seconds(3);
    EXPECT_TRUE(Level().LevelState.Lose);
    EXPECT_EQ(PinIndex(), 0);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Moves, ATapOnTheDieRollsAndTheLandingIsFoughtAndSaved) {
    SetLaps({"1226", "1"});
    StartAndSettle();
    User().SavedRun.emplace();
    Tap("Field/Die");
    UntilOpen(Window::BattleWindow);
    EXPECT_FALSE(CanPressRoll());
    FinishMove();
    Seconds(1);

    EXPECT_TRUE(CanPressRoll());
    EXPECT_EQ(Gold(), 7);
    const Json saved = Json::Parse(engine::ReadFile(Platform.DataPath() / "files/state.json")).At("SavedRun");
    EXPECT_EQ(saved.At("CurrentCellID").AsString(), Board().CurrentCellID());
    EXPECT_EQ(saved.At("CurrentRound").AsInt(), 1);
    ASSERT_THAT(Statistics("roll"), SizeIs(1));
    const StatisticEventActions roll = Statistics("roll").front();
    EXPECT_THAT((std::array{roll.str1, roll.str2, roll.str3, roll.str5}),
                ElementsAre("Enemy", "Enemy", "60", "500"));
    // The roll carries the same id as the start event, which ties both to one run.
    EXPECT_EQ(roll.uuid1, Statistics("start").at(0).uuid1);
    EXPECT_EQ(Statistics("config").at(0).int4, CellCount);
}

TEST_F(Moves, AStatCellChangesTheHeroByPercentages) {
    SetFlow("ChangeStats", R"([["Mixed"]])");
    Start();
    Walk(1);
    EXPECT_EQ(Hero().CurrentAttack(), 66);
    EXPECT_EQ(Hero().CurrentMaxHealth(), 600);
    EXPECT_EQ(Hero().CurrentProtection(), 12);
    // Current health is checked apart from the maximum: it ends at 540, below the new limit of
    // 600.
    EXPECT_EQ(Hero().CurrentHealth(), 540);
}

TEST_F(Moves, RollsDuringAMoveOrBeyondTheBoardAreRefused) {
    StartAndSettle();
    // One step more than a full lap is refused, while exactly CellCount is a valid move, as the
    // test of bad content shows.
    Roll(CellCount + 1);
    Walk(-2);
    EXPECT_EQ(PinIndex(), 0);
    Roll(2);
    Seconds(0.5);
    // Half a second into the move of two, this roll is dropped and not queued: the pin ends on 2,
    // not 6.
    Roll(4);
    FinishMove();
    EXPECT_EQ(PinIndex(), 2);
    EXPECT_EQ(Get<DiceController>().RollsCount, 2);
    Walk(9);  // the die has no such face, and is not thrown
    EXPECT_EQ(PinIndex(), 11);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Moves, BadContentIsReportedAndFreesTheRollButton) {
    SetLaps({"1085", "1"});
    SetFlow("ChangeStats", R"([["Coin"], ["Unknown"]])");
    SetFile("location1_round_rewards.json", "{}");
    SetFile("location1_bosses.json", "{}");
    Edit(FieldFile, [](Json& field) {
        field.Find("Seeds")->Items().at(0).Find("Field")->Items().at(1).Items().resize(10);  // a short row
    });
    StartAndSettle();
    // Clearing the errors first ties the expected text to this walk alone. After the failure the
    // button must work again and the hero must have stopped running, or the next walk could not
    // start.
    const auto expectReport = [this](int steps, const char* text) {
        Errors.clear();
        Walk(steps);
        Seconds(1);
        EXPECT_THAT(Errors, Contains(HasSubstr(text)));
        EXPECT_TRUE(CanPressRoll()) << text;
        EXPECT_NE(Battle(), BattleState::PlayerRun) << text;
    };
    // The order of the walks matters, as each starts where the last one ended: cells 3, 4, 4 again
    // after a full lap, 12, and 0 in the last lap, where the boss is looked up.
    expectReport(3, "MiniGame");  // over two cells without chips, to a type that the flow lacks
    Walk(1);
    expectReport(CellCount, "round rewards");
    EXPECT_EQ(Gold(), 1) << "the cell's earlier content ran again";
    EXPECT_EQ(Board().Round.Value(), 2);
    expectReport(8, "cells of the row");
    expectReport(12, "bosses");
}

TEST_F(Moves, ALevelThatCannotBeBuiltLeavesNothingInTheWayOfTheNext) {
    const std::string sound = ReadFile("0.json").Dump();
    for (const char* key : {"FieldName", "PlayerPinViewName", "EnemyChip", "FieldConfig"}) {
        Edit("0.json", [key](Json& level) { level.Find("LevelConfig")->Set(key, "Missing"); });
        EXPECT_ANY_THROW(Start()) << key;
        Frames();
        // Restoring the file after each failure keeps just one key broken at a time and leaves the
        // final Start a valid level.
        SetFile("0.json", sound);
    }
    Errors.clear();
    Start();
    // Zero does not mean standing still: the pin moves without a forced number and ends on cell 3.
    Walk(0);
    EXPECT_EQ(PinIndex(), 3);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Moves, StatisticsSurviveAnExhaustedFlow) {
    for (const auto& [laps, content] : {std::pair{2, ""}, std::pair{1, "Boss"}}) {
        SetLaps(std::vector<std::string>(laps, "1"));
        SetFlow("Start", "[]");
        Start();
        // Reports from building the level are dropped here, so the single error counted below
        // comes from sending the statistics.
        Errors.clear();
        Board().SendStata("quit", 0, "");
        EXPECT_EQ(Statistics("quit").back().str2, content);
        EXPECT_THAT(Errors, SizeIs(1));
        Leave();
    }
}

TEST_F(Moves, LeavingStopsTheMoveAndTheNextLevelStartsClean) {
    SetLaps({"1226", "1"});
    // The delays interrupt the move at different stages. The assertion on IsMoving guards them: if
    // a move became shorter than a delay, leaving would no longer test an interruption.
    for (const double seconds : {0.3, 1.1, 1.8, 3.5, 5.5}) {
        Start();
        EXPECT_EQ(PinIndex(), 0);
        EXPECT_EQ(Board().Round.Value(), 1);
        Roll(0);
        Seconds(seconds);
        ASSERT_TRUE(Board().IsMoving()) << seconds;
        Leave();
        // The count is taken after leaving, because a late interruption may come when the roll has
        // already been recorded. What matters is that nothing is added in the next five seconds.
        const std::size_t rolls = Statistics("roll").size();
        Seconds(5);
        EXPECT_THAT(Statistics("roll"), SizeIs(rolls));
        EXPECT_FALSE(Views().IsShowingAnyWindow());
    }
    Start(1);
    EXPECT_FALSE(Board().IsTutorLoc);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(Moves, TheTutorialIsToldWhatThePinWillStopOn) {
    SetLaps({"16", "123"});
    engine::Scope scope;
    std::vector<std::string> names;
    Get<engine::SignalBus>().Subscribe<TutorialStartSignal>(
        scope, [&names](const TutorialStartSignal& signal) { names.push_back(signal.EventName); });
    Start();
    Walk(20);
    Walk(5);
    // Roll is used because the signal must come while the pin is still on its way: 1 + 23 = 24
    // leads to cell 0, the boss of the second and last lap, and five frames are enough to announce
    // it.
    Roll(23);
    Frames(5);
    EXPECT_THAT(names, ElementsAre("cell_stats", "cell_stats_right", "first_lap", "cell_boss_right"));
    EXPECT_EQ(Core().GetTutorialPos("stopCell")->Position, Find("Field/Cell0").WorldPosition());
}

TEST_F(Moves, TheSavedSpeedHoldsAndAPauseFreezesTheFight) {
    SetLaps({"16", "1"});
    User().SpeedMultiplier = 2;
    Start();
    Seconds(1);
    EXPECT_EQ(Level().TimeConfig.TimeMultiplier(), 2);

    Roll(1);
    UntilOpen(Window::BattleWindow);
    Core().SetPause(true, false);
    // Twenty seconds pass with the fight unfinished, so the move it belongs to is still open. The
    // gold arrives only after the pause is lifted.
    Seconds(20);
    EXPECT_TRUE(Board().IsMoving());
    Core().SetPause(false, true);
    FinishMove();
    EXPECT_EQ(Gold(), 7);
}

TEST_F(Moves, TheBackdropGrowsLeftwardsFromAFixedRightEdge) {
    Start();
    auto& background = Find("Backdrop/Background").RequireComponent<BackgroundParallax>();
    engine::Node& ground = Find("Background/Ground");
    const auto bounds = [&] {
        return ground.WorldTransform().Bounds(
            ground.RequireComponent<engine::SpriteRenderer>().LocalBounds());
    };
    const engine::Rect before = bounds();
    background.Move(100);
    // Move takes a distance from the starting position, not a further step: the left edge ends 50
    // * 2.4 = 120 away, where adding both calls would give 360.
    background.Move(50);
    EXPECT_NEAR(bounds().Max().x, before.Max().x, 0.01);
    EXPECT_NEAR(bounds().Min.x, before.Min.x - 50 * 2.4, 0.01);
}

TEST(Boards, EveryLocationShowsCleanlyOnEveryScreen) {
    for (const int height : {1200, 960}) {
        // The screen size is fixed when the rig is built, so each height gets its own, and its
        // errors are checked once after all locations have been shown and left.
        LevelRig rig({.Size = {540, height}});
        for (int location = 0; location < std::ssize(rig.User().GameData.LocationsData); ++location) {
            rig.Start(location);
            rig.Seconds(5);
            EXPECT_THAT(rig.Review(fmt::format("board{}", location)), IsEmpty());
            rig.Leave();
        }
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
