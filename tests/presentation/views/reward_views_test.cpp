/*
 * Opens the reward window and the two reward popups in a ScreenRig and fills them with gold. A
 * counter in the collect callback shows how often and how early rewards can be collected, while
 * simulated time moves past the window's animations. The last test goes through the looks the rig
 * offers and expects its review to find nothing.
 */
#include <gmock/gmock.h>

#include "presentation/rewards/popup.hpp"
#include "presentation/rewards/reward_popup.hpp"
#include "presentation/rewards/reward_window.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine::test {
namespace {

using testing::IsEmpty;

// Keeps the order of the amounts and makes one reward of each, so the window shows as many items
// as there are amounts.
RewardModel GoldRewards(std::initializer_list<int> amounts) {
    RewardModel model;
    for (const int amount : amounts) {
        model.rewards.push_back(std::make_shared<GoldReward>(amount));
    }
    return model;
}

TEST(RewardViews, RewardsAreCollectedOnceAndNotBeforeHalfASecond) {
    ScreenRig rig;
    int collected = 0;
    rig.Views().Show(Window::RewardWindow, RewardWindowParams{GoldRewards({200, 35}), [&] { ++collected; }});
    rig.Seconds(0.3);
    // Calls the handler directly because a tap could be stopped by the button. At 0.3 s the window
    // itself must refuse.
    rig.Views().Get<RewardWindow>(Window::RewardWindow)->CollectClick();
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(rig.Find("RewardWindow/Items").ChildCount(), 2);
    rig.Seconds(0.3);
    rig.Tap("CollectButton");
    // The second tap comes before the window has closed and must not collect again.
    rig.Tap("CollectButton");
    rig.Seconds(1);
    EXPECT_EQ(collected, 1);
    EXPECT_FALSE(rig.Views().IsShowingAnyWindow());
    EXPECT_THAT(rig.Errors, IsEmpty());
}

// A chest of a table can hold any number of rewards: they come closer together, and Collect answers by 3 s.
TEST(RewardViews, CollectAnswersWithinThreeSecondsHoweverManyRewardsCome) {
    // With 400 rewards, appearing one by one within 3 s would leave only 7.5 ms for each, so a
    // fixed pause per reward cannot keep the limit.
    for (const int count : {27, 28, 31, 400}) {
        ScreenRig rig;
        int collected = 0;
        RewardModel rewards;
        // GoldRewards takes an initializer list, whose length is fixed in the source, so a varying
        // count needs this loop.
        for (int reward = 0; reward < count; ++reward) {
            rewards.rewards.push_back(std::make_shared<GoldReward>(reward + 1));
        }
        rig.Views().Show(Window::RewardWindow, RewardWindowParams{rewards, [&] { ++collected; }});
        // Just past the limit of 3 s, so a button that answers any later fails the test.
        rig.Seconds(3.05);
        rig.Tap("CollectButton");
        rig.Seconds(0.5);
        EXPECT_EQ(collected, 1) << count << " rewards";
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

TEST(RewardViews, EveryTextFitsInBothLanguagesAndShapes) {
    for (const ScreenRigOptions& look : ScreenRig::EveryLook()) {
        ScreenRig rig(look);
        rig.Views().Show(Window::RewardWindow, RewardWindowParams{GoldRewards({200, 12500})});
        rig.Seconds(1.3);
        EXPECT_THAT(rig.Review("reward"), IsEmpty());
        // The popups are created directly and not through the window queue, so the test has to
        // call Init and Show itself. The offsets of 750 and -1050 put them at different heights,
        // and the reward window is not closed before them.
        auto& popup = rig.Views().Instantiate(engine::PrefabOf<Popup>(rig.Template("Popup")), {0, 750}, true);
        popup.Init("Gold", "Spend it on upgrades at home.");
        popup.Show();
        auto& rewards = rig.Views().Instantiate(engine::PrefabOf<RewardPopup>(rig.Template("RewardPopup")),
                                                {0, -1050}, true);
        rewards.Init(GoldRewards({200}));
        rewards.Show();
        rig.Seconds(0.5);
        EXPECT_THAT(rig.Review("popups"), IsEmpty());
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine::test
