#include "engine/platform/preferences.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "screens/hud/dice_panel.hpp"
#include "screens/hud/events_window.hpp"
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
    // A window may take the panel away with the rest of the board's panels.
    bool Shown() {
        engine::Node* arrow = TryFind("DicePanel/Arrow");
        const auto* sprite = arrow ? arrow->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
        return arrow && arrow->IsActiveInHierarchy() && sprite && sprite->Color.A > 0.5f;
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

// What covers the button hides the hint for as long as it stays, and from the second lap holds the wait where
// it stands: once the button is free again, a hint that was shown comes back at once, one that was due when
// the wait is full.
TEST_F(RollHint, APopupOverTheButtonHidesItUntilItCloses) {
    const struct {
        const char* Name;
        std::function<void()> Open;
        const char* Close;
    } popups[] = {{"exit", [this] { OpenExitPopup(); }, "CoreSettingsPopup/Frame/ContinueButton"},
                  {"pause", [this] { OpenPauseWindow(); }, "KarstSettingsPanel/Frame/ResumeButton"}};
    const auto cover = [this](const auto& popup) {
        popup.Open();
        Seconds(0.3);
        for (const double end = Driver.Time() + InactiveTime + 1; Driver.Time() < end; Frames()) {
            ASSERT_FALSE(Shown()) << popup.Name << " popup, at " << Driver.Time();
        }
        Driver.Tap(Driver.Until(popup.Close, 10).Position);
        Until([this] { return CanPressRoll(); });
    };
    FirstRollGoesRound();
    StartAndSettle();
    for (const auto& popup : popups) {
        Seconds(0.4);
        ASSERT_TRUE(Shown()) << "before the " << popup.Name << " popup";
        ASSERT_NO_FATAL_FAILURE(cover(popup));
        Seconds(0.4);
        EXPECT_TRUE(Shown()) << popup.Name << " popup, first lap";
    }
    RollAndLand();
    ASSERT_EQ(Board().Round.Value(), 2);
    for (const auto& popup : popups) {
        Seconds(InactiveTime - 2);
        ASSERT_FALSE(Shown());
        ASSERT_NO_FATAL_FAILURE(cover(popup));
        Seconds(1.5);
        EXPECT_FALSE(Shown()) << popup.Name << " popup: the wait goes on where it stood";
        Seconds(1);
        EXPECT_TRUE(Shown()) << popup.Name << " popup, second lap";
        ASSERT_NO_FATAL_FAILURE(cover(popup));
        Seconds(0.4);
        EXPECT_TRUE(Shown()) << popup.Name << " popup, second lap: it comes back with the button";
        RollAndLand();
    }
}

// Mend: ROLL rolled while paused, and the pin walked to a fight that stayed frozen. Paused, a press on ROLL
// or the die rolls nothing and the hint goes; ▶ brings both back.
TEST_F(RollHint, APauseHoldsTheRollAndTheHint) {
    StartAndSettle();
    Seconds(0.4);
    ASSERT_TRUE(Shown());
    const int start = PinIndex();
    Driver.Tap("PauseButton/SafeArea/Button");
    Seconds(0.5);
    ASSERT_TRUE(Core().IsPause());
    EXPECT_FALSE(Shown());
    Driver.Tap("DicePanel/RollButton");
    Driver.Tap("RootScene/ScenesParent/Core/FieldPoint/Field/Die");
    for (const double end = Driver.Time() + InactiveTime + 1; Driver.Time() < end; Frames()) {
        ASSERT_FALSE(Board().IsMoving()) << "at " << Driver.Time();
        ASSERT_FALSE(Shown()) << "at " << Driver.Time();
    }
    EXPECT_EQ(PinIndex(), start);
    EXPECT_TRUE(Core().IsPause());

    Driver.Tap("PauseButton/SafeArea/Button");
    Seconds(0.4);
    EXPECT_TRUE(Shown());
    RollAndLand();
    EXPECT_NE(PinIndex(), start);
}

// No hint under a cell's window, nor under the level-end window after the player has given up, which leaves
// the board's panels under it.
TEST_F(RollHint, NeverUnderTheWindowsOfTheLevel) {
    SetFile("events.json", R"({"Events": [{"Id": "Test", "Steps": [
        {"StepVariant1": {"ButtonType": "Agree", "ActionGive": {"ChangeStatsIds": ["Coin"]}}}]}]})");
    SetLaps({"14", "1"});
    Edit(FieldFile, [](engine::Json& field) {
        field.Find("Seeds")->Items().front().Set("DiceRolls", engine::Json::Parse("[1, 1]"));
    });
    const auto staysHidden = [this](Window window) {
        Seconds(0.3);
        for (; !Views().IsShowing(window); Frames()) {
            ASSERT_FALSE(Shown()) << "before " << fmt::format("{}", window) << " opens, at " << Driver.Time();
        }
        for (const double end = Driver.Time() + InactiveTime + 1; Driver.Time() < end; Frames()) {
            ASSERT_FALSE(Shown()) << "under " << fmt::format("{}", window) << ", at " << Driver.Time();
        }
    };
    StartAndSettle();
    Seconds(0.4);
    ASSERT_TRUE(Shown());
    Driver.Tap("DicePanel/RollButton");
    ASSERT_NO_FATAL_FAILURE(staysHidden(Window::EventsWindow));

    Views().Get<EventsWindow>(Window::EventsWindow)->Button1Click();
    Until([this] { return CanPressRoll(); });
    Seconds(0.4);
    ASSERT_TRUE(Shown());
    OpenPauseWindow();
    Driver.Tap(Driver.Until("KarstSettingsPanel/Frame/LeaveButton", 10).Position);
    ASSERT_NO_FATAL_FAILURE(staysHidden(Window::CoreCompletedWindow));
    ASSERT_TRUE(Driver.FindButton("CoreCompletedWindow/ContinueButton"));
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
