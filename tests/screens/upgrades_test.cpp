/*
 * Buys hero upgrades on the home screen and checks the ranks, texts and animations that follow.
 * The fixture sets small tables, gold and the open tabs before it shows the bottom panel. Tests
 * then open the tab, press the cards' buttons and let time run, comparing the screen with the
 * user's data. Rank and levels change with the purchase itself, while the rank-up panel comes
 * later, so waits matter between the steps.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/progression/stats_controller.hpp"
#include "screens/home/upgrades/upgrades_window.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine {
namespace {

using testing::IsEmpty;

struct Upgrades : testing::Test {
    // Stat levels start at 1 in each rank, so an `Amount` of 3 is reached in two steps, 1 to 2 to
    // 3. There are two rows of upgrades, which makes `CurrentLevel` 2 the top rank.
    Upgrades() {
        // Two purchases of each stat complete a rank.
        Tables().UpgradesModel = {
            .Upgrades = {{.Cost = 10, .AttackValue = 2, .HPValue = 5, .DefValue = 1, .Amount = 3},
                         {.Cost = 20, .AttackValue = 3, .HPValue = 7, .DefValue = 2, .Amount = 3}},
            .Ranks = {{}, {.AttackValue = 5, .HPValue = 40, .DefValue = 1}}};
        User().UserCurrencyData.Add(CurrencyData(1000));
        // Set before the bottom panel is shown, so that it comes up with the Upgrades tab open.
        User().OpenTabsData.Tabs = {MetaTabs::Home, MetaTabs::Upgrades};
        Rig.Views().Show(UiPanel::MetaBottomPanel);
        Rig.Seconds(1);
    }
    MoraineUserData& User() { return *Rig.Get<MoraineUserController>().GetState(); }
    // Edits the loaded tables in place, so a test may change them again before it opens the tab.
    MoraineSystemModel& Tables() {
        return const_cast<MoraineSystemModel&>(*Rig.Get<MoraineConfigsController>().GetModel());
    }
    void OpenTab() {
        Rig.Tap("MetaBottomPanel/Upgrades");
        Rig.Seconds(1);
        ASSERT_TRUE(Rig.Views().IsShowing(Window::UpgradesWindow));
    }
    void Buy(const char* card) { Rig.Tap(fmt::format("UpgradesWindow/Cards/{}/Buy", card)); }

    test::ScreenRig Rig;
};

TEST_F(Upgrades, TheRankUpPanelComesWhicheverTabThePlayerHasGoneTo) {
    OpenTab();
    // Five of the six purchases that a rank takes; the sixth, below, completes it.
    for (const char* card : {"HealthCard", "DamageCard", "ProtectionCard", "HealthCard", "DamageCard"}) {
        Buy(card);
        Rig.Seconds(0.4);
    }
    Buy("ProtectionCard");
    // The rank is already counted here, before the panel has appeared.
    ASSERT_EQ(User().UpgradesData.CurrentLevel, 1);
    Rig.Tap("MetaBottomPanel/Home");
    Rig.Seconds(0.3);
    ASSERT_FALSE(Rig.Views().IsShowing(Window::UpgradesWindow));
    EXPECT_FALSE(Rig.Views().IsShowing(UiPanel::LevelUpPanel)) << "too early";

    // 1.5 s after leaving for Home the panel must be up, although its own tab is closed. Its +40
    // is the health of the second row of `Ranks`.
    Rig.Seconds(1.2);
    EXPECT_TRUE(Rig.Views().IsShowing(UiPanel::LevelUpPanel));
    EXPECT_EQ(Rig.TextOf("LevelUpPanel/Health/Bonus"), "+40");

    // A press closes the panel, and back on the tab the cards of the new rank can be bought at once.
    Rig.Seconds(1);
    Rig.Tap("MetaBottomPanel/Upgrades");
    Rig.Seconds(0.5);
    EXPECT_FALSE(Rig.Views().IsShowing(UiPanel::LevelUpPanel));
    // The press above was spent on closing the panel, so the tab is tapped again.
    OpenTab();
    Buy("DamageCard");
    // Level 1 at the start of the new rank plus this one purchase.
    EXPECT_EQ(User().UpgradesData.AttackLevel, 2);
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

TEST_F(Upgrades, EachCardSaysWhatItsNextPurchaseAddsAndTheBarWhatTheRankGives) {
    OpenTab();
    // Gives an empty string when the label is hidden, which is how a completed card appears.
    const auto next = [this](const char* card) -> std::string {
        engine::Node& text = Rig.Find(fmt::format("UpgradesWindow/Cards/{}/Next", card));
        return text.IsActiveInHierarchy() ? Rig.TextOf(fmt::format("UpgradesWindow/Cards/{}/Next", card))
                                          : "";
    };
    EXPECT_EQ(next("HealthCard"), "Next +5");
    EXPECT_EQ(next("DamageCard"), "Next +2");
    EXPECT_EQ(next("ProtectionCard"), "Next +1");
    EXPECT_EQ(Rig.TextOf("UpgradesWindow/Progress/Bonus"), "Rank up: Health +40, Attack +5, Defense +1");

    for (const char* card : {"HealthCard", "HealthCard", "DamageCard"}) {
        Buy(card);
        Rig.Seconds(0.4);
    }
    // Two purchases complete health, while attack, bought once, still offers the +2 of the same
    // row.
    EXPECT_EQ(next("HealthCard"), "") << "complete for this rank";
    EXPECT_EQ(next("DamageCard"), "Next +2");

    for (const char* card : {"DamageCard", "ProtectionCard", "ProtectionCard"}) {
        Buy(card);
        Rig.Seconds(0.4);
    }
    Rig.Seconds(1.5);
    // The sixth purchase moved the cards to the second row, where health adds 7.
    EXPECT_EQ(next("HealthCard"), "Next +7") << "the next rank's row";
    EXPECT_FALSE(Rig.Find("UpgradesWindow/Progress/Bonus").IsActiveSelf()) << "there is no rank after it";
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

// Past the last row of the upgrades, reached by purchase or opened so: the screen says that the rank is the
// top one, the bar is full and no card looks for sale.
TEST_F(Upgrades, TheTopRankReadsAsCompleteAndItsCardsAreNoButtons) {
    constexpr const char* Cards[] = {"HealthCard", "DamageCard", "ProtectionCard"};
    // Texts now on screen by their path. A path that is missing means that the text is not drawn,
    // which the check for the bonus relies on.
    const auto drawn = [this] {
        std::map<std::string, std::string> texts;
        for (const SeenText& text : Rig.Driver.Texts()) {
            texts[text.Path] = text.Text;
        }
        return texts;
    };
    // The filled share of the bar, from 0 to 1, measured from the widths as laid out.
    const auto fill = [this] {
        return Rig.Find("UpgradesWindow/Progress/Bar/Fill").WorldBounds().Size.x /
               Rig.Find("UpgradesWindow/Progress/Bar/FillArea").WorldBounds().Size.x;
    };
    // Opacity of the button's own image: 1 looks for sale, 0 leaves no button face.
    const auto face = [this](const char* card) {
        return Rig.Find(fmt::format("UpgradesWindow/Cards/{}/Buy", card))
            .RequireComponent<engine::Image>()
            .Color.A;
    };
    const auto expectTop = [&](const std::string& when) {
        SCOPED_TRACE(when);
        const std::map<std::string, std::string> texts = drawn();
        EXPECT_EQ(texts.at("UpgradesWindow/Rank/Title"), "Knight 2");
        EXPECT_EQ(texts.at("UpgradesWindow/Progress/Hint"), "The knight has reached the top rank");
        EXPECT_EQ(texts.at("UpgradesWindow/Progress/Prev"), "60");
        EXPECT_EQ(texts.at("UpgradesWindow/Progress/Next"), "MAX");
        EXPECT_FALSE(texts.contains("UpgradesWindow/Progress/Bonus"));
        EXPECT_NEAR(fill(), 1, 0.01);
        for (const char* card : Cards) {
            EXPECT_EQ(face(card), 0) << card;
            EXPECT_EQ(texts.at(fmt::format("UpgradesWindow/Cards/{}/Buy/MaxObject/MaxLabel", card)), "MAX");
        }
    };

    // Starts on the last row of upgrades, so the six purchases below lead past it to the top rank.
    User().UpgradesData.CurrentLevel = 1;
    OpenTab();
    EXPECT_EQ(drawn().at("UpgradesWindow/Progress/Hint"), "Max out all three to rank up");
    EXPECT_EQ(face("HealthCard"), 1);
    for (int round = 0; round < 2; ++round) {
        for (const char* card : Cards) {
            Buy(card);
            Rig.Seconds(0.4);
        }
    }
    ASSERT_EQ(User().UpgradesData.CurrentLevel, 2);
    // Long enough for the rank-up panel to come in, so that the tap below has something to close.
    Rig.Seconds(2.5);
    Rig.Driver.Tap(engine::Vec2(270, 300));  // closes the rank-up panel
    Rig.Seconds(1);
    ASSERT_FALSE(Rig.Views().IsShowing(UiPanel::LevelUpPanel));
    expectTop("reached");

    // At the top rank a press must neither take gold nor raise the level, which stays at the 1
    // that the rank-up set.
    const std::int64_t gold = User().UserCurrencyData.GetValue(CurrencyData::Types::Hard);
    Buy("DamageCard");
    Rig.Seconds(0.5);
    EXPECT_EQ(User().UserCurrencyData.GetValue(CurrencyData::Types::Hard), gold);
    EXPECT_EQ(User().UpgradesData.AttackLevel, 1);

    // The window is left and opened again, as its first build at the top rank must read the same
    // as the change by purchase.
    Rig.Tap("MetaBottomPanel/Home");
    Rig.Seconds(0.5);
    OpenTab();
    expectTop("opened");
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

TEST_F(Upgrades, ThePurchaseFrameCountsFromTheOldValueAndNeverShowsZero) {
    // With two purchases to a rank, the three below could not all be of health, so the row is made
    // longer.
    Tables().UpgradesModel.Upgrades.at(0).Amount = 10;
    OpenTab();
    auto& window = *engine::Ref(Rig.Views().Get<UpgradesWindow>(Window::UpgradesWindow));
    // Three purchases in a row: the third takes the first frame again while it still fades out.
    for (int purchase = 0; purchase < 3; ++purchase) {
        const float before = Rig.Get<StatsController>().GetAllStats().GetOr(StatName::Health);
        window.CardClicked(StatName::Health);
        // The two frames take turns: purchases 0 and 2 use Frame1, purchase 1 uses Frame2.
        const std::string frame = purchase == 1 ? "UpgradesWindow/Frame2" : "UpgradesWindow/Frame1";
        const auto& group = Rig.Find(frame).RequireComponent<engine::CanvasGroup>();
        std::vector<float> shown;
        // 30 frames are too few for a frame to fade out, which brings about the overlap; the last
        // purchase gets 80 so that its count can finish.
        for (int step = 0; step < (purchase < 2 ? 30 : 80); ++step) {
            Rig.Frames();
            // Only values the player can see are collected, so text set while the frame is
            // invisible does not matter.
            if (group.Alpha > 0) {
                shown.push_back(std::stof(Rig.TextOf(frame + "/Value")));
            }
        }
        ASSERT_FALSE(shown.empty());
        // The first visible value must be the old one, and none may be lower, so neither a zero
        // nor a leftover from the earlier purchase can flash up. The upper bound is the 5 health
        // that one purchase adds.
        EXPECT_EQ(shown.front(), before) << purchase;
        EXPECT_EQ(std::ranges::min(shown), before) << purchase;
        EXPECT_LE(std::ranges::max(shown), before + 5) << purchase;
        if (purchase == 2) {
            EXPECT_EQ(shown.back(), before + 5) << "the last count ends on the new value";
        }
    }
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

}  // namespace
}  // namespace moraine
