/*
 * Checks the ways out of a running level and what each one leaves behind: the scene, the windows,
 * the balance and the statistics sent. Giving up through the door counts as a quit and pays
 * nothing, while leaving through the pause window leads to the level end window and counts as a
 * loss. The helpers tap real buttons and wait for the outcome, so the tests pass through the same
 * steps as a player. Level files must be replaced before the level is started.
 */
#include <gmock/gmock.h>

#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/screens/mini_game_level.hpp"

namespace moraine::test {
namespace {

using namespace testing;

constexpr const char* Games = R"([
    {"Id": "Treasure", "Type": "LudwigsTreasure", "Title": "mini_game_treasure_banner", "BaseFieldGold": 10},
    {"Id": "Slots", "Type": "TreasureOfLuck", "Title": "mini_game_gold_slots_banner", "BaseFieldGold": 10},
    {"Id": "Merchant", "Type": "SuccessfulMerchant", "Title": "mini_game_merchant_banner"},
    {"Id": "Wheel", "Type": "FortuneWheel", "Title": "mini_game_wheel_banner"}])";

class Exit : public MiniGameLevel {
public:
    Scene SceneNow() { return Get<ISceneManager>().CurrentScene(); }
    std::int64_t Balance() { return User().UserCurrencyData.GetValue(CurrencyData::Types::Hard); }
    bool DoorOffered() { return Driver.FindButton("CoreSettingsButton").has_value(); }
    // Taps the door and then the exit button of its popup, waiting up to ten seconds for either,
    // and polls up to 20 more for the home scene. It returns even if that scene never comes, so
    // the caller has to check.
    void LeaveByTheDoor() {
        Driver.Tap(Driver.Until("CoreSettingsButton", 10).Position);
        Driver.Tap(Driver.Until("CoreSettingsPopup/Frame/ExitButton", 10).Position);
        for (int second = 0; second < 20 && SceneNow() != Scene::Meta; ++second) {
            Seconds(1);
        }
    }
    // Ends on the level end window, not in the home scene; the caller still has to press Continue.
    // The extra 1.5 seconds let that window settle before its buttons are looked at.
    void LeaveByThePauseWindow() {
        Views().Show(Window::KarstSettingsPanel, {.BlockSwitchPanel = true});
        Driver.Tap(Driver.Until("KarstSettingsPanel/Frame/LeaveButton", 10).Position);
        UntilOpen(Window::CoreCompletedWindow);
        Seconds(1.5);
    }
};

TEST(LevelExit, TheDoorLeavesFromEveryWindowOfALevelAndPaysNothing) {
    // The windows a player can meet in a level. Six rows name what opens when the level starts
    // from their cell; for the last two windows the cell is just a place to start, or a stat
    // change whose window is shown by hand.
    const struct {
        int Cell;
        const char* Flow;
        const char* Id;
        Window Opens;
    } cases[] = {
        {5, "MiniGame", "Treasure", Window::TreasureWindow},
        {5, "MiniGame", "Slots", Window::LuckTreasure},
        {5, "MiniGame", "Merchant", Window::LuckyMerchant},
        {5, "MiniGame", "Wheel", Window::WheelOfFortune},
        {4, "Event", "EventLighthouse", Window::EventsWindow},
        {6, "Enemy", "Warrior1", Window::BattleWindow},
        {2, "ChangeStats", "Training", Window::LevelUpWindow},
        {2, "ChangeStats", "Training", Window::KarstSettingsPanel},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(engine::EnumName(run.Opens));
        Exit rig;
        // The doubled braces are literal braces in the format string, so the result is an object
        // whose "MiniGames" holds the list above.
        rig.SetFile("location1_mini_games.json", fmt::format(R"({{"MiniGames": {}}})", Games));
        rig.StartWithCell(run.Cell, run.Flow, run.Id);
        const std::int64_t balance = rig.Balance();
        // Gives the run 40 to lose. If leaving paid out the earnings, the balance compared below
        // would differ.
        rig.Level().LevelState.SetEarnMetaValue(40);
        if (run.Opens == Window::LevelUpWindow) {
            const std::vector<CardModel>& cards = rig.Core().SystemModel().CardsModel.Cards;
            // This window needs cards to choose from, so it gets the first three of the table,
            // which must hold at least that many.
            rig.Views().Show(run.Opens, std::vector<CardModel>(cards.begin(), cards.begin() + 3),
                             {.BlockSwitchPanel = true});
        } else if (run.Opens == Window::KarstSettingsPanel) {
            rig.Views().Show(run.Opens, {.BlockSwitchPanel = true});
        } else {
            rig.Roll(1);
        }
        rig.UntilOpen(run.Opens);
        rig.Seconds(0.5);

        rig.LeaveByTheDoor();
        EXPECT_EQ(rig.SceneNow(), Scene::Meta);
        EXPECT_THAT(rig.Statistics("quit"), SizeIs(1));
        EXPECT_EQ(rig.Balance(), balance);
        EXPECT_FALSE(rig.Views().IsShowingAnyWindow());
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

TEST(LevelExit, OnceTheLevelIsDecidedTheDoorAndItsPopupGoAndTheLevelEndWindowLeads) {
    Exit rig;
    rig.StartWithCell(2, "ChangeStats", "Training");
    EXPECT_TRUE(rig.DoorOffered());

    // The hero falls while the popup is open: its Exit would give up a run that is no longer there.
    rig.Driver.Tap(rig.Driver.Until("CoreSettingsButton", 10).Position);
    rig.Driver.Until("CoreSettingsPopup/Frame/ExitButton", 10);
    // The flag is set directly, so the door's reaction to a decided level is seen without the end
    // window covering it.
    rig.Level().LevelState.Lose = true;
    rig.Seconds(1);
    EXPECT_FALSE(rig.Views().IsShowing(UiPanel::CoreSettingsPopup));
    EXPECT_FALSE(rig.DoorOffered());
    // Taking the defeat back brings the door back, so its presence follows the current state and
    // is not switched off for good by the first defeat.
    rig.Level().LevelState.Lose = false;
    rig.Frames(2);
    EXPECT_TRUE(rig.DoorOffered());

    rig.LeaveByThePauseWindow();
    EXPECT_FALSE(rig.DoorOffered());
    // The list of buttons must have exactly one entry, so nothing behind the end window can be
    // pressed either.
    EXPECT_THAT(rig.Driver.Buttons(),
                ElementsAre(Field(&SeenButton::Path, "CoreCompletedWindow/ContinueButton")));
    rig.Driver.Tap(rig.Driver.Until("CoreCompletedWindow/ContinueButton", 10).Position);
    for (int second = 0; second < 20 && rig.SceneNow() != Scene::Meta; ++second) {
        rig.Seconds(1);
    }
    EXPECT_EQ(rig.SceneNow(), Scene::Meta);
    EXPECT_THAT(rig.Statistics("lose"), SizeIs(1));
    EXPECT_THAT(rig.Statistics("quit"), IsEmpty());

    // The same rig plays a second level, so anything left over from the first defeat would keep
    // the door hidden here.
    rig.StartWithCell(2, "ChangeStats", "Training");
    EXPECT_TRUE(rig.DoorOffered()) << "a new level offers it again";
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST(LevelExit, TheLevelEndStatisticNamesTheLocationThatWasPlayed) {
    // A win moves the player on by one and a loss does not. After winning location 2 the state
    // says 3 while the statistic must still say 2, so the number cannot be taken from the state
    // after it has advanced.
    const struct {
        int Location;
        bool Win;
        int Next;
    } cases[] = {{0, true, 1}, {0, false, 0}, {2, true, 3}, {2, false, 2}};
    for (const auto& run : cases) {
        SCOPED_TRACE(fmt::format("location {} {}", run.Location, run.Win ? "won" : "lost"));
        Exit rig;
        rig.Start(run.Location);
        // The level has to be ready for a roll before its end is shown; otherwise the window would
        // open over a level that is still starting.
        rig.Until([&rig] { return rig.CanPressRoll(); });
        rig.Views().Show(Window::CoreCompletedWindow, std::pair(run.Win, true));
        rig.UntilOpen(Window::CoreCompletedWindow);

        const auto sent = rig.Statistics(run.Win ? "win" : "lose");
        ASSERT_THAT(sent, SizeIs(1));
        EXPECT_EQ(sent[0].int1, run.Location);
        EXPECT_EQ(rig.User().GameData.CurrentLocationIndex, run.Next);
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
