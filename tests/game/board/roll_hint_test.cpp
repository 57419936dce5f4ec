#include "engine/platform/preferences.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "screens/hud/dice_panel.hpp"
#include "tests/game/board/small_level.hpp"
#include "tutorial/tutorial_activity.hpp"

namespace moraine::test {
namespace {

constexpr float InactiveTime = 5;  // of the panel's template

// The arrow that the dice panel points at its roll button in the first location.
class RollHint : public SmallLevel {
protected:
    using SmallLevel::SmallLevel;

    // The first roll takes the pin once round the board, into the second round.
    void FirstRollGoesRound() {
        Edit(FieldFile, [](engine::Json& field) {
            for (engine::Json& seed : field.Find("Seeds")->Items()) {
                seed.Set("DiceRolls", engine::Json::Parse("[24, 1, 1, 1]"));
            }
        });
    }
    engine::Node& Arrow() { return Find("DicePanel/Arrow"); }
    bool Shown() {
        const auto* sprite = Arrow().GetComponentInChildren<engine::SpriteRenderer>();
        return Arrow().IsActiveInHierarchy() && sprite && sprite->Color.A > 0.5f;
    }
    void RollAndLand() {
        Driver.Tap("DicePanel/RollButton");
        Frames(12);
        EXPECT_FALSE(Shown()) << "hidden on the roll";
        FinishMove();
        Until([this] { return CanPressRoll(); });
        Seconds(0.4);
    }
};

TEST_F(RollHint, InTheFirstRoundItPointsAboveTheButtonEachTimeTheButtonComesBack) {
    StartAndSettle();
    Seconds(0.4);
    ASSERT_TRUE(Shown());
    const engine::Node& button = Find("DicePanel/RollButton");
    const engine::Vec2 expected =
        button.WorldPosition() + engine::Vec2(0, 205) * Find("DicePanel").WorldScale();
    EXPECT_NEAR(Arrow().WorldPosition().x, expected.x, 0.5f);
    EXPECT_NEAR(Arrow().WorldPosition().y, expected.y, 0.5f);
    EXPECT_EQ(Arrow().Rotation, 180);
    for (int roll = 0; roll < 2; ++roll) {
        RollAndLand();
        ASSERT_EQ(Board().Round.Value(), 1);
        EXPECT_TRUE(Shown()) << "after roll " << roll;
    }
}

TEST_F(RollHint, FromTheSecondRoundOnlyAnUnpressedButtonBringsItBack) {
    FirstRollGoesRound();
    StartAndSettle();
    RollAndLand();
    ASSERT_EQ(Board().Round.Value(), 2);
    Seconds(InactiveTime - 1);
    EXPECT_FALSE(Shown());
    Seconds(1.5);
    EXPECT_TRUE(Shown());

    RollAndLand();
    Seconds(InactiveTime - 1);
    EXPECT_FALSE(Shown()) << "a roll starts the wait afresh";
    Seconds(1.5);
    EXPECT_TRUE(Shown());
}

// A roll just before the hint was due starts the wait afresh: it neither comes during the move nor sooner
// after the landing than a full wait.
TEST_F(RollHint, ARollBeforeItIsDueStartsTheWaitAfresh) {
    FirstRollGoesRound();
    StartAndSettle();
    RollAndLand();
    ASSERT_EQ(Board().Round.Value(), 2);
    Seconds(InactiveTime - 1.5);  // and the landing's 0.4 s: a second before the hint is due
    ASSERT_FALSE(Shown());
    Driver.Tap("DicePanel/RollButton");
    for (Frames(); Board().IsMoving(); Frames()) {
        ASSERT_FALSE(Shown()) << "during the move, at " << Driver.Time();
    }
    Until([this] { return CanPressRoll(); });
    Seconds(InactiveTime - 1);
    EXPECT_FALSE(Shown());
    Seconds(1.5);
    EXPECT_TRUE(Shown());
}

// The shipped tutorials, which point at the roll button with an arrow of their own.
class RollHintBesideATutorial : public RollHint {
protected:
    RollHintBesideATutorial()
        : RollHint({.Rebind = [](engine::Container& services) {
              services.Get<engine::Preferences>().SetInt("TutorialEnabled", 1);
          }}) {}
    bool TutorialRuns() { return TutorialActivity::Current().IsTutorialActive; }
};

TEST_F(RollHintBesideATutorial, WaitsUntilTheTutorialHasEnded) {
    Start();
    Until([this] { return TutorialRuns(); });
    for (const double end = Driver.Time() + 6; Driver.Time() < end; Frames()) {
        ASSERT_TRUE(TutorialRuns());
        ASSERT_FALSE(Shown()) << "at " << Driver.Time();
    }
    Driver.Tap("DicePanel/RollButton");
    Until([this] { return !TutorialRuns() && CanPressRoll(); });
    Seconds(0.4);
    EXPECT_TRUE(Shown()) << "in the first lap, once the tutorial has ended";
}

TEST_F(RollHint, ElsewhereItNeverShows) {
    Start(1);
    Seconds(InactiveTime + 5);
    EXPECT_FALSE(Shown());
    DicePanel& panel = *Views().Get<DicePanel>(UiPanel::DicePanel);
    for (int round = 1; round <= 2; ++round) {
        Board().Round.Set(round);
        panel.SetInteractableButton(true);
        Seconds(InactiveTime + 1);
        EXPECT_FALSE(Shown()) << "round " << round;
    }
}

}  // namespace
}  // namespace moraine::test
