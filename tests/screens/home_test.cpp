/*
 * Plays the screens around the home scene through simulated taps and typing, then checks what the
 * player sees, what the live state holds and what reaches the save on disk. A test usually edits
 * the tables or the user's state first and shows the panel afterwards, since the view is built
 * from what those hold. It then lets game time pass, because windows, saves and the quit request
 * come some frames after the tap that causes them. The shared fixture swaps in a recording
 * statistics service and reads the save back from its file; tests that need other bindings or
 * several screens build their own rig. Most end by checking that the rig collected no errors.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "engine/data/file.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/utils/version_origin.hpp"
#include "game/progression/location_controller.hpp"
#include "game/progression/reward_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/resources/resource_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/support/level_rig.hpp"
#include "tests/support/recorded_statistics.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Home : testing::Test {
    // A reference to the state the game itself works on: what a test writes here is what the
    // screens show, and what the game changes can be read back at once.
    MoraineUserData& User() { return *Rig.Get<MoraineUserController>().GetState(); }
    // The game sees its tables as read-only, so the const is cast away to let a test shape rows in
    // place. Change them before showing the view that reads them.
    MoraineSystemModel& Tables() {
        return const_cast<MoraineSystemModel&>(*Rig.Get<MoraineConfigsController>().GetModel());
    }
    // Lets five frames pass so that a pending write can reach the disk, then parses the file. The
    // result is a snapshot: call it again to see later changes.
    engine::Json Saved() {
        Rig.Frames(5);
        return engine::Json::Parse(engine::ReadFile(Rig.Platform.DataPath() / "files/state.json"));
    }
    // "name1 action name2 name3 int1 str1" of each event since the last call.
    std::vector<std::string> TakeReports() {
        std::vector<std::string> reports;
        // The exchange empties the recorder while reading it, so a second call reports just what
        // came after the first.
        for (const auto& event : std::exchange(Statistics.Actions, {})) {
            reports.push_back(fmt::format("{} {} {} {} {} {}", event.name1, event.action, event.name2,
                                          event.name3, event.int1, event.str1));
        }
        return reports;
    }
    // Ends the edit with Return, or else by a press beside the field.
    void Type(std::string_view field, const std::string& text, bool multiline = false) {
        Rig.Tap(field);
        const std::string old = Rig.Find(field).RequireComponent<engine::InputField>().Value();
        // The field may already hold a value, and typing would add to it. A slot that shows "10"
        // gets two Backspaces before "255" is typed; without them the old digits would stay in the
        // value.
        for (std::size_t letter = 0; letter < old.size(); ++letter) {
            Rig.Driver.Key(engine::KeyCode::Backspace);
        }
        Rig.Driver.Type(text);
        if (multiline) {
            Rig.Driver.Tap(engine::Vec2(20, 20));
        } else {
            Rig.Driver.Key(engine::KeyCode::Return);
        }
        Rig.Frames(2);
    }

    // Declared ahead of the rig because the rig's services refer to it: members are built in this
    // order and destroyed in reverse, so the recorder outlives everything that reports to it.
    test::RecordedStatistics Statistics;
    test::ScreenRig Rig{{.Rebind = [this](engine::Container& services) {
        services.BindInstance<IStatisticController>(Statistics);
    }}};
};

// The same button is tapped for a damaged level and then for the restored one, so a failed load
// must leave neither a scene switch half done nor the button blocked.
TEST(HomePlay, AFailedLevelLoadLeavesThePlayButtonUsableAndAGoodOneGoesOnWithoutIt) {
    test::RecordedStatistics statistics;
    test::LevelRig rig{{.Rebind = [&statistics](engine::Container& services) {
        services.BindInstance<IStatisticController>(statistics);
    }}};
    rig.Views().Show(UiPanel::PlayButton);
    rig.Seconds(1);
    // The good level is kept as text before it is overwritten, so the second half can put the same
    // content back.
    const std::string level = rig.ReadFile("0.json").Dump();
    rig.SetFile("0.json", "{");  // the shipped level, as if it were damaged
    rig.Tap("PlayButton/Button");
    rig.Seconds(2);
    EXPECT_EQ(rig.Driver.Status().Scene, Scene::NONE);
    ASSERT_EQ(rig.Errors.size(), 1u);
    EXPECT_THAT(rig.Errors.front(), testing::HasSubstr("0.json"));

    rig.SetFile("0.json", level);
    rig.Tap("PlayButton/Button");
    // Polls for at most 20 seconds and stops as soon as the level is there; the check after the
    // loop tells a late arrival from none.
    for (int second = 0; second < 20 && rig.Driver.Status().Scene != Scene::Core; ++second) {
        rig.Seconds(1);
    }
    EXPECT_EQ(rig.Driver.Status().Scene, Scene::Core) << "the switch destroyed the button";
    EXPECT_EQ(rig.TryFind("PlayButton"), nullptr);
    // Two taps, two reports: the attempt whose level failed to load counts as well.
    EXPECT_EQ(std::ranges::count_if(
                  statistics.Actions,
                  [](const auto& event) { return event.name1 == "tabs" && event.name3 == "start_button"; }),
              2);
}

// Two quick taps on one chest must leave a single claim, a single payment and a single saved
// entry.
TEST_F(Home, AClaimPaysOnceAndRebuildsThePanelOnlyAtHome) {
    auto& rewards = Tables().LocationsModel.LocationsRewards;
    rewards.resize(2);
    // With the current location at 1, location 0 lies behind the player, which makes the first
    // chest ready to claim.
    User().GameData.CurrentLocationIndex = 1;
    Rig.Views().Show(UiPanel::MetaChestsPanel);
    Rig.Seconds(2);
    EXPECT_FALSE(Rig.Find("MetaChestsPanel/Chest3").IsActiveSelf()) << "two chests, three slots";

    const std::int64_t before = User().UserCurrencyData.GetValue(CurrencyData::Types::Hard);
    Rig.Tap("MetaChestsPanel/Chest1");
    Rig.Tap("MetaChestsPanel/Chest1");
    Rig.Seconds(1);
    EXPECT_EQ(User().GameData.LocationsRewards.size(), 1u);
    // The balance is compared with the one before the taps plus the first reward's value, so a
    // second payment would show up as an excess.
    EXPECT_EQ(User().UserCurrencyData.GetValue(CurrencyData::Types::Hard),
              before + rewards[0].Reward.rewards.front()->Value());
    EXPECT_EQ(Saved().At("GameData").At("LocationsRewards").Items().size(), 1u);
    EXPECT_FALSE(Rig.Views().IsShowing(UiPanel::MetaChestsPanel)) << "no home screen to show it on";
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

// An update's chests table and a save that has claimed the first chest, both many times over: the panel looks
// each row up among the claims, and that costs the rows, not the rows times the claims.
TEST_F(Home, ManyChestsAndManyClaimsCostWhatTheyHold) {
    // At this size a scan of the claims for each row could take up to 50,000 x 50,000, or 2.5
    // billion, comparisons, far more than the time limit below leaves room for.
    constexpr int Count = 50'000;
    auto& rewards = Tables().LocationsModel.LocationsRewards;
    const LocationRewardModel first = rewards.front();
    rewards.assign(Count, first);
    // One past the chest's own location, so that the copied rows all belong to a location the
    // player has already left.
    User().GameData.CurrentLocationIndex = first.LocationIndex + 1;
    User().GameData.LocationsRewards.assign(Count, {.LocationIndex = first.LocationIndex});
    // A steady clock measures the real time spent, over both showing the panel and running it for
    // a second.
    const auto start = std::chrono::steady_clock::now();
    Rig.Views().Show(UiPanel::MetaChestsPanel);
    Rig.Seconds(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3) << Count << " chests and claims";
    EXPECT_TRUE(Rig.Find("MetaChestsPanel/Chest3").IsActiveSelf()) << "the last page is full and claimed";
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

// The second location's chest, as its lock opens for the first time on this device: a tap at any moment of
// the unlock claims it.
TEST(HomeChests, ATapWhileTheLockOpensClaimsTheChest) {
    // The delays run from the very start of the unlock to a full second into it. Every pass builds
    // a new rig, so no claim or stored lock carries over.
    for (const double at : {0.0, 0.3, 0.6, 1.0}) {
        SCOPED_TRACE(at);
        test::ScreenRig rig;
        MoraineUserData& user = *rig.Get<MoraineUserController>().GetState();
        // Locations 0 and 1 are behind the player and the chest of 0 is claimed, which leaves the
        // second chest as the one to claim.
        user.GameData.CurrentLocationIndex = 2;
        user.GameData.LocationsRewards = {{.LocationIndex = 0}};
        // Marks the first chest's lock as opened earlier, so the second chest is the one whose
        // unlock is still to be played. The same kind of key, ending in 1, is expected after the
        // claim.
        rig.Platform.Prefs().SetString("ChestItem_0", "done");
        const RewardModel& reward =
            rig.Get<MoraineConfigsController>().GetModel()->LocationsModel.LocationsRewards.at(1).Reward;
        const std::int64_t before = user.UserCurrencyData.GetValue(CurrencyData::Types::Hard);

        rig.Views().Show(UiPanel::MetaChestsPanel);
        rig.Seconds(at);
        // Waits up to a second for the chest to become a button and taps where it is at that
        // moment, so the test does not depend on a fixed position.
        rig.Driver.Tap(rig.Driver.Until("MetaChestsPanel/Chest2", 1).Position);
        rig.Seconds(1);
        EXPECT_TRUE(rig.Views().IsShowing(Window::RewardWindow));
        EXPECT_EQ(user.UserCurrencyData.GetValue(CurrencyData::Types::Hard),
                  before + reward.rewards.front()->Value());
        EXPECT_EQ(user.GameData.LocationsRewards.size(), 2u);
        EXPECT_TRUE(rig.Platform.Prefs().HasKey("ChestItem_1")) << "the lock opens only once";
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

// Buying all three cards completes a rank even though the frames are gone from the window and the
// table has no row for the rank reached.
TEST_F(Home, APurchaseWithoutAFrameOrARankRowStillCompletesTheRank) {
    // One upgrade row and one empty rank row: the table covers rank 0, while the purchases below
    // lead to rank 1, whose bonus row does not exist.
    Tables().UpgradesModel = {
        .Upgrades = {{.Cost = 10, .AttackValue = 2, .HPValue = 5, .DefValue = 1, .Amount = 2}},
        .Ranks = {{}}};
    // Three purchases at 10 come to 30, so 100 covers them and a lack of money cannot be what
    // stops the rank.
    User().UserCurrencyData.Add(CurrencyData(100));
    const StatMap base = User().CharacterData.BaseStatsData;
    Rig.Views().Show(Window::UpgradesWindow);
    Rig.Seconds(1);
    Rig.Find("UpgradesWindow/Frame1").Destroy();
    Rig.Find("UpgradesWindow/Frame2").Destroy();
    Rig.Frames();

    for (const char* card : {"HealthCard", "DamageCard", "ProtectionCard"}) {
        Rig.Tap(fmt::format("UpgradesWindow/Cards/{}/Buy", card));
        Rig.Seconds(0.4);
    }
    // The rank is checked in the state and in the save before the wait for the panel, so the
    // result does not depend on the panel being seen.
    EXPECT_EQ(User().UpgradesData.CurrentLevel, 1);
    EXPECT_EQ(User().CharacterData.BaseStatsData, base) << "no bonus row for the new rank";
    EXPECT_EQ(Saved().At("UpgradesData").At("CurrentLevel").AsInt(), 1);
    Rig.Seconds(1.5);
    EXPECT_TRUE(Rig.Views().IsShowing(UiPanel::LevelUpPanel));
    // A missing bonus row reads as a bonus of zero; the panel still opens and shows a number.
    EXPECT_EQ(Rig.TextOf("LevelUpPanel/Attack/Bonus"), "+0");
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

// Start, Next and the first Send are tapped twice in a row. The second tap must neither skip the
// following page nor report again, which the exact list of events at the end proves.
TEST_F(Home, EachQuestionnairePageMovesOnOnceAndTheFinishedOneIsSaved) {
    User().GameData.NeedShowSurvey = true;
    Rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    Rig.Seconds(1);
    Rig.Tap("SurveyStartWindow/Start");
    Rig.Tap("SurveyStartWindow/Start");
    Rig.Seconds(1);
    Rig.Tap("SurveyRateWindow/Star3");
    // The later tap wins: three stars become one. This 1 is the number in the reports from "next
    // rate" onwards.
    Rig.Tap("SurveyRateWindow/Star1");
    const auto lit = [this](int star) {
        return Rig.Find(fmt::format("SurveyRateWindow/Star{}", star))
            .RequireComponent<engine::Image>()
            .Sprite->Name;
    };
    EXPECT_EQ(lit(1), "icon_star");
    EXPECT_EQ(lit(2), "icon_star_empty");
    Rig.Tap("SurveyRateWindow/Next");
    Rig.Tap("SurveyRateWindow/Next");
    Rig.Seconds(1);

    // An empty answer must not be sent, so the page stays open and no report of this tap appears
    // in the list below.
    Rig.Tap("SurveyPositiveFeedback/Send");
    EXPECT_TRUE(Rig.Views().IsShowing(Window::SurveyPositiveFeedback)) << "nothing typed yet";
    Type("SurveyPositiveFeedback/Answer", "the dice, the fights", true);
    Rig.Tap("SurveyPositiveFeedback/Send");
    Rig.Tap("SurveyPositiveFeedback/Send");
    Rig.Seconds(1);
    Type("SurveyNegativeFeedback/Answer", "more lands", true);
    Rig.Tap("SurveyNegativeFeedback/Send");
    Rig.Seconds(1);
    EXPECT_TRUE(Saved().At("IsSurveyCompleted").AsBool());
    Rig.Tap("SurveyDone/Close");
    Rig.Seconds(1);

    EXPECT_FALSE(Rig.Views().IsShowingAnyWindow());
    // Empty fields keep their separators: in "questionnaire show confgrats  0 " the double space
    // is an empty name3 and the trailing space an empty str1. The list must match in full and in
    // order, so one extra event fails it.
    EXPECT_THAT(
        TakeReports(),
        ElementsAre("questionnaire show confgrats  0 ", "questionnaire next confgrats  0 ",
                    "questionnaire show rate  0 ", "questionnaire next rate  1 ",
                    "questionnaire show enjoy  1 ", "questionnaire next enjoy  1 the dice, the fights",
                    "questionnaire show hate  1 ", "questionnaire next hate  1 more lands",
                    "questionnaire show thanks  1 ", "questionnaire close thanks  1 "));
    // Coming home again after the questionnaire was finished must not open it a second time.
    Rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    EXPECT_FALSE(Rig.Views().IsShowingAnyWindow());
}

TEST_F(Home, TheSettingsMarkTheLanguageByNameOrCodeAndSwitchItBack) {
    auto& locale = Rig.Get<LocaleController>();
    // The language starts as a name, while a choice in the list stores a code such as "en". The
    // marking has to recognise both forms.
    locale.CurrentLanguage = "Japanese";
    Rig.Views().Show(UiPanel::MetaSettingsButton);
    Rig.Seconds(1);
    Rig.Tap("MetaSettingsButton");
    Rig.Frames(2);
    const auto tint = [this](std::string_view button) {
        return Rig.Find(fmt::format("MetaSettingsButton/Panel/{}", button))
            .RequireComponent<engine::Image>()
            .Color;
    };
    EXPECT_NE(tint("Japanese"), tint("English"));
    // The tint of the marked button is remembered, and after every switch the newly chosen
    // language must carry exactly this colour.
    const engine::Color chosen = tint("Japanese");

    for (const char* language : {"English", "Japanese", "English"}) {
        const std::string button = fmt::format("MetaSettingsButton/Panel/{}", language);
        // After a choice the list is closed but counts as open, so the first tap only clears it.
        for (int tap = 0; tap < 2 && !Rig.Find(button).IsActiveInHierarchy(); ++tap) {
            Rig.Tap("MetaSettingsButton/Panel/Languages");
        }
        Rig.Tap(button);
        Rig.Seconds(0.5);
        EXPECT_EQ(tint(language), chosen) << language;
    }
    EXPECT_EQ(locale.CurrentLanguage, "en");
    EXPECT_EQ(Rig.Platform.Prefs().GetString(UserData::LanguagePrefName), "en");
    EXPECT_EQ(Rig.TextOf("MetaSettingsButton/Panel/Title"), "Settings");

    // Two taps in a row put the user's id on the clipboard once.
    Rig.Tap("MetaSettingsButton/Panel/Account/Copy");
    Rig.Tap("MetaSettingsButton/Panel/Account/Copy");
    EXPECT_THAT(Rig.Platform.Copied, ElementsAre(User().StatisticData.UserId));
}

TEST_F(Home, TheTestersWindowTakesOnlyConfiguredLocationsAndQuitsOnlyOnceSaved) {
    Rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    EXPECT_EQ(Rig.TryFind("CheatCanvas"), nullptr) << "a release build";
    // The tools for testers depend on the version string, and it is read when the home scene is
    // shown; hence the event is raised again after the change.
    VersionOrigin::SetStringVersion("1.0.1");
    Rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    ASSERT_THAT(Rig.Errors, IsEmpty());
    // The id's leading bytes are easy to follow: 0a, 1b, 2c and 3d are 10, 27, 44 and 61, and the
    // next two are 0, which is the row of slots expected below.
    User().StatisticData.UserId = "0a1b2c3d-0000-4000-8000-0000000000ff";
    const auto open = [this] {
        Rig.Tap("CheatCanvas/Open");
        Rig.Frames(2);
    };

    open();
    EXPECT_THAT(Rig.TextOf("CheatWindow/Slots"), testing::StartsWith("10 27 44 61 0 0"));
    Type("CheatWindow/Body/Location/Field", "5");
    EXPECT_EQ(User().GameData.CurrentLocationIndex, 0) << "there are five locations, from 0";
    open();
    Type("CheatWindow/Body/Location/Field", "4");
    EXPECT_EQ(User().GameData.CurrentLocationIndex, 4);

    open();
    Type("CheatWindow/Body/Slot/Field", "0");
    // A slot is one byte, so 256 is refused and the field goes back to 10. The 255 typed next is
    // accepted and turns the leading "0a" of the id into "ff".
    Type("CheatWindow/Body/SlotValue/Field", "256");
    EXPECT_EQ(Rig.Find("CheatWindow/Body/SlotValue/Field").RequireComponent<engine::InputField>().Value(),
              "10");
    Type("CheatWindow/Body/SlotValue/Field", "255");
    Rig.Tap("CheatWindow/Body/Buttons/NewId");
    // Right after the tap the game must still be running: quitting is requested later, and the
    // save read below has to contain the new id by then.
    EXPECT_FALSE(Rig.Game.GetWorld().IsQuitRequested());
    Rig.Seconds(1.5);
    EXPECT_TRUE(Rig.Game.GetWorld().IsQuitRequested());
    EXPECT_EQ(Saved().At("StatisticData").At("UserId").AsString(), "ff1b2c3d-0000-4000-8000-0000000000ff");
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

TEST_F(Home, ADroppedStateIsWrittenBeforeTheGameQuitsAndOldReferencesStayValid) {
    VersionOrigin::SetStringVersion("1.0.1");
    Rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    // A copy rather than a reference, because dropping the state replaces the id it is compared
    // with.
    const std::string oldId = User().StatisticData.UserId;
    User().UserCurrencyData.Add(CurrencyData(50));
    Rig.Tap("CheatCanvas/Open");
    Rig.Frames(2);
    Rig.Tap("CheatWindow/Body/Buttons/Drop");
    Rig.Seconds(1.5);

    EXPECT_TRUE(Rig.Game.GetWorld().IsQuitRequested());
    const engine::Json saved = Saved();
    EXPECT_NE(saved.At("StatisticData").At("UserId").AsString(), oldId);
    // The 50 added before the drop must be gone from the file as well, which shows that the fresh
    // state was written and not the old one.
    EXPECT_EQ(saved.At("UserCurrencyData").At("Currencies").At("Hard").At("Value").AsInt(), 0);
    // The controller may still refer to the state from before the drop; reading through it must
    // work after the replacement.
    EXPECT_EQ(Rig.Get<LocationController>().CurrentLocation().Index, 0) << "the replaced tree is kept";
}

TEST_F(Home, ATabWithoutAButtonIsSkipped) {
    // A tab value for which the panel has no button. The row must be passed over without an error,
    // and the tabs beside it must go on working.
    Tables().MetaTabsConfig.MetaTabInfos.push_back({.MetaTab = static_cast<MetaTabs>(9)});
    User().OpenTabsData.Tabs = {MetaTabs::Home, MetaTabs::Upgrades};
    Rig.Views().Show(UiPanel::MetaBottomPanel);
    Rig.Seconds(1);
    Rig.Tap("MetaBottomPanel/Upgrades");
    Rig.Seconds(1);
    EXPECT_TRUE(Rig.Views().IsShowing(Window::UpgradesWindow));
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

// However many rows of the table name a tab, a tap on it is one tap.
TEST_F(Home, ATabThatManyRowsNameTakesATapOnce) {
    std::vector<MetaTabInfo>& rows = Tables().MetaTabsConfig.MetaTabInfos;
    const auto upgrades = std::ranges::find(rows, MetaTabs::Upgrades, &MetaTabInfo::MetaTab);
    // Stops the test here if the table has no such row, because the iterator is dereferenced next.
    ASSERT_NE(upgrades, rows.end());
    rows.insert(rows.end(), 3, *upgrades);
    User().OpenTabsData.Tabs = {MetaTabs::Home, MetaTabs::Upgrades};
    Rig.Views().Show(UiPanel::MetaBottomPanel);
    Rig.Seconds(1);
    // Throws away what showing the panel reported, so that the list below holds the events of the
    // tap alone.
    TakeReports();
    Rig.Tap("MetaBottomPanel/Upgrades");
    Rig.Seconds(1);
    EXPECT_THAT(TakeReports(), ElementsAre("tabs tap upgrades  0 ", "tabs show upgrades  0 "));
    EXPECT_TRUE(Rig.Views().IsShowing(Window::UpgradesWindow));
}

// Content that has no reward visuals.
class WithoutVisuals : public ResourceManager {
public:
    using ResourceManager::ResourceManager;

protected:
    // Answers with an empty prefab for this one name and passes every other request on, so the
    // rest of the content loads as usual.
    engine::Prefab GetPrefabWith(bool (*hasComponent)(const engine::Prefab&), const std::string& name,
                                 ResourceGroup group) override {
        return name == "RewardsVisual" ? engine::Prefab()
                                       : ResourceManager::GetPrefabWith(hasComponent, name, group);
    }
};

TEST(HomeRewards, WithoutRewardVisualsAChestPaysAndShowsNoPicture) {
    // The replacement is bound to the interface, so whatever asks for the resource manager through
    // it gets the one without visuals.
    test::ScreenRig rig{{.Rebind = [](engine::Container& services) {
        services.Bind<WithoutVisuals>().As<IResourceManager>();
    }}};
    auto& rewards = rig.Get<RewardController>();
    const RewardModel chest(std::make_shared<GoldReward>(5));
    EXPECT_EQ(rewards.GetSpriteForReward(*chest.rewards.front()), nullptr);
    EXPECT_FALSE(rewards.GetVisual(*chest.rewards.front()));
    rewards.ApplyRewardWithWindow(chest, RewardSource::REWARD_WINDOW);
    rig.Seconds(1);
    EXPECT_TRUE(rig.Views().IsShowing(Window::RewardWindow));
    EXPECT_EQ(
        rig.Get<MoraineUserController>().GetState()->UserCurrencyData.GetValue(CurrencyData::Types::Hard), 5);
    // The sprite, the visual and the reward window are all asked for here, yet exactly one error
    // is expected: the missing template is reported once, not for every use.
    EXPECT_THAT(rig.Errors, ElementsAre(testing::HasSubstr("No template for a reward")))
        << "and no other failure";
}

// A chest from an update's table may hold thousands of rewards: they come in together, and the player can
// collect them as soon as after a few.
TEST(HomeRewards, AChestOfThousandsOfRewardsCanBeCollectedWithinSeconds) {
    constexpr int Count = 5'000;
    test::ScreenRig rig;
    RewardModel chest;
    // All entries share one reward object of value 1, so the sum paid must equal the number of
    // entries.
    chest.rewards.assign(Count, std::make_shared<GoldReward>(1));
    rig.Get<RewardController>().ApplyRewardWithWindow(chest, RewardSource::REWARD_WINDOW);
    // The window has to accept a tap within five seconds. Revealing thousands of rewards one after
    // another would miss that.
    rig.Driver.Tap(rig.Driver.Until("RewardWindow", 5).Position);
    rig.Seconds(1);
    EXPECT_FALSE(rig.Views().IsShowing(Window::RewardWindow));
    EXPECT_EQ(
        rig.Get<MoraineUserController>().GetState()->UserCurrencyData.GetValue(CurrencyData::Types::Hard),
        Count);
    EXPECT_THAT(rig.Errors, IsEmpty());
}

TEST(HomeLooks, TheUpgradesAndTheQuestionnaireFitEveryScreenAndLanguage) {
    // A new rig for every look, so that nothing laid out for one screen size or language remains
    // for the next.
    for (const auto& look : test::ScreenRig::EveryLook()) {
        test::ScreenRig rig(look);
        rig.Views().Show(Window::UpgradesWindow);
        rig.Seconds(1);
        EXPECT_THAT(rig.Review("upgrades"), IsEmpty());
        rig.Views().Show(UiPanel::LevelUpPanel);
        rig.Seconds(1);
        EXPECT_THAT(rig.Review("rank_up"), IsEmpty());
        // The panel and the window beneath it are both closed first, so that the review of the
        // questionnaire pages does not include them.
        rig.Views().Hide(UiPanel::LevelUpPanel, true);
        rig.Views().HideActiveWindow();
        for (const Window page :
             {Window::SurveyStartWindow, Window::SurveyRateWindow, Window::SurveyPositiveFeedback,
              Window::SurveyNegativeFeedback, Window::SurveyDone}) {
            // Hiding the current window makes a page replace the one before it, so the pages do
            // not pile up while they are reviewed.
            rig.Views().Show(page, {.WithHideCurrent = true});
            rig.Seconds(1);
            EXPECT_THAT(rig.Review(engine::EnumName(page)), IsEmpty());
        }
        EXPECT_THAT(rig.Errors, IsEmpty());
    }
}

}  // namespace
}  // namespace moraine
