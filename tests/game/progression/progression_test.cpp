/*
 * Runs the progression controllers inside a whole screen rig and checks what they do to the user
 * data, the saved state, the reported statistics and the windows. The Progression fixture hands
 * out the live user data and config tables by reference, so a test edits them in place and then
 * calls a controller. Reports gather in one recorder that TakeReports empties, so an expectation
 * covers what was sent since the last call. The notice test builds its own rigs instead, one for
 * each look.
 */
#include <gmock/gmock.h>

#include "engine/data/file.hpp"
#include "foundation/config/moraine_configs_controller.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/progression/bank_controller.hpp"
#include "game/progression/location_controller.hpp"
#include "game/progression/open_icons_controller.hpp"
#include "game/progression/popup_controller.hpp"
#include "game/progression/reward_controller.hpp"
#include "game/progression/stats_controller.hpp"
#include "game/progression/survey_controller.hpp"
#include "game/progression/unsaved_notice.hpp"
#include "game/progression/upgrades_controller.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/support/recorded_statistics.hpp"
#include "tests/support/screen_rig.hpp"

namespace moraine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum StatName;

struct Progression : testing::Test {
    MoraineUserData& User() { return *Rig.Get<MoraineUserController>().GetState(); }
    // The controller hands out its model as const; the cast lets a test replace tables in the same
    // object that the controllers read.
    MoraineSystemModel& Tables() {
        return const_cast<MoraineSystemModel&>(*Rig.Get<MoraineConfigsController>().GetModel());
    }
    std::int64_t Gold() { return User().UserCurrencyData.GetValue(CurrencyData::Types::Hard); }

    engine::Json Saved() {
        // A few frames run first so that a pending save can reach the disk. Reading the file
        // itself shows what a restart would find, not what memory holds.
        Rig.Frames(5);
        return engine::Json::Parse(engine::ReadFile(Rig.Platform.DataPath() / "files/state.json"));
    }

    std::vector<std::string> TakeReports() {
        std::vector<std::string> reports;
        // The exchange leaves the recorder empty, so two calls in a row never return the same
        // event twice.
        for (const auto& event : std::exchange(Statistics.Actions, {})) {
            reports.push_back(fmt::format("{} {} {} {}", event.name1, event.name2, event.int1, event.int2));
        }
        return reports;
    }

    // Must stay above Rig. Members are built in order and destroyed in reverse, so the recorder
    // exists before the rig binds it and is still there while the rig shuts down.
    test::RecordedStatistics Statistics;
    test::ScreenRig Rig{{.Rebind = [this](engine::Container& services) {
        services.BindInstance<IStatisticController>(Statistics);
    }}};
};

TEST_F(Progression, CompletingAllThreeStatsRaisesTheRank) {
    // The first upgrade row costs 10 for each stat, so the 30 gold added below pays for exactly
    // one step of all three. The second row is free and adds nothing to the stats.
    Tables().UpgradesModel = {
        .Upgrades = {{.Cost = 10, .AttackValue = 2, .HPValue = 5, .DefValue = 1, .Amount = 2},
                     {.Cost = 0, .Amount = 2}},
        .Ranks = {{}, {.AttackValue = 3, .HPValue = 30, .DefValue = 4}}};
    User().CharacterData.BaseStatsData = {{Damage, 10}, {Health, 100}, {Protection, 1}, {Evasion, 0.5f}};
    auto& upgrades = Rig.Get<UpgradesController>();
    EXPECT_EQ(upgrades.IncreaseStatLevel(Damage), 0) << "without gold";

    User().UserCurrencyData.Add(CurrencyData(30));
    EXPECT_EQ(upgrades.IncreaseStatLevel(Damage), 2);
    EXPECT_EQ(upgrades.IncreaseStatLevel(Damage), 0) << "complete for this rank";
    // A stat report holds the value before the step and the gain, a balance report the gold before
    // and after. The refused second step reports nothing.
    EXPECT_THAT(TakeReports(), ElementsAre("stats atk 10 2", "balance gold 30 20"));

    upgrades.IncreaseStatLevel(Health);
    // Drops the reports of the Health step, so that the next check sees only those of the step
    // that completes the rank.
    TakeReports();
    upgrades.IncreaseStatLevel(Protection);
    // The last step sends its own two reports and then one for each stat with the rank bonus
    // already in the base: attack was 10, the bonus is 3, so it reads 13 with a gain of 2.
    EXPECT_THAT(TakeReports(), ElementsAre("stats def 1 1", "balance gold 10 0", "stats atk 13 2",
                                           "stats hp 130 5", "stats def 5 1", "stats rank 0 0"));
    // Base, step and rank bonus add up: 10 + 2 + 3 = 15, 100 + 5 + 30 = 135 and 1 + 1 + 4 = 6.
    // Evasion has no upgrade and stays.
    const StatMap afterFirstRank{{Damage, 15}, {Health, 135}, {Protection, 6}, {Evasion, 0.5f}};
    EXPECT_EQ(Rig.Get<StatsController>().GetAllStats(), afterFirstRank);
    EXPECT_EQ(upgrades.GetCurrentRank(), upgrades.GetOldRank() + " 1");

    // The second rank has no bonus row, and is the last.
    for (const StatName stat : UpgradesController::Stats) {
        upgrades.IncreaseStatLevel(stat);
    }
    EXPECT_EQ(User().UpgradesData.CurrentLevel, 2);
    EXPECT_EQ(Rig.Get<StatsController>().GetAllStats(), afterFirstRank);
    // Both upgrade rows are used up, so there is nothing left that money could buy.
    EXPECT_FALSE(upgrades.EnoughMoney());
}

TEST_F(Progression, ARewardIsPaidAndSavedAtOnceButShownWhenCollected) {
    // Two rewards of 5 and 7 must be paid as one sum, which is why a single balance report from 0
    // to 12 is expected.
    RewardModel chest(std::make_shared<GoldReward>(5));
    chest.rewards.push_back(std::make_shared<GoldReward>(7));
    Rig.Get<RewardController>().ApplyRewardWithWindow(chest, RewardSource::REWARD_WINDOW);

    EXPECT_THAT(TakeReports(), ElementsAre("balance gold 0 12", testing::StartsWith("reward")));
    EXPECT_EQ(Saved().At("UserCurrencyData").At("Currencies").At("Hard").At("Value").AsInt(), 12);
    Rig.Seconds(2);
    // The stored value is already 12, while the view value, which the screen shows, waits at 0
    // until the window is tapped.
    EXPECT_EQ(User().UserCurrencyData.GetViewValue(CurrencyData::Types::Hard), 0);
    Rig.Driver.Tap("RewardWindow");
    Rig.Seconds(1);
    EXPECT_EQ(User().UserCurrencyData.GetViewValue(CurrencyData::Types::Hard), 12);
    EXPECT_THAT(Rig.Errors, IsEmpty());
}

TEST_F(Progression, ThePlayerAdvancesOnlyToConfiguredLocationsAndTabsOpenOnTheWay) {
    // Two locations leave the indices 0 and 1, so index 1 is the last one the player can reach.
    Tables().LocationsModel.Locations.resize(2);
    Tables().MetaTabsConfig.MetaTabInfos = {{.MetaTab = MetaTabs::Upgrades, .CompletedWaveToOpen = 1}};
    auto& locations = Rig.Get<LocationController>();
    const auto isTabOpenAtHome = [this](std::string_view name) {
        // The scene event is raised by hand before each question, so the answer is the one the
        // player would get on entering the home scene.
        Rig.Get<ISceneManager>().ScenePreShown.Raise(Scene::Meta);
        return Rig.Get<OpenIconsController>().IsTutorialStartConditionTrue(name);
    };
    EXPECT_FALSE(isTabOpenAtHome("Upgrades"));

    // Dice data of the finished location must not survive the advance; it is filled here so that
    // its removal can be seen.
    User().DiceData.emplace();
    EXPECT_TRUE(locations.NextLocation());
    EXPECT_FALSE(User().DiceData);
    EXPECT_TRUE(isTabOpenAtHome("Upgrades"));
    // Tab names are matched with their case.
    EXPECT_FALSE(isTabOpenAtHome("upgrades"));

    // There is no third location, so this call leaves the index at 1.
    locations.NextLocation();
    EXPECT_EQ(locations.CurrentLocation().Index, 1);
    // Location 1 has been reached before, so advancing from 0 a second time answers false where
    // the first time answered true.
    User().GameData.CurrentLocationIndex = 0;
    EXPECT_FALSE(locations.NextLocation());
}

TEST_F(Progression, TheShopOpensWithItsFirstItemsAndDrawsAnewEachDay) {
    struct XpStone : IInventoryItem {
        InventoryItemType Type() const override { return InventoryItemType::XpStone; }
    };
    const auto lot = [](std::string name, std::shared_ptr<IInventoryItem> item, int copies) {
        BankItemModel model;
        model.NameKey = std::move(name);
        model.Items = {std::move(item)};
        model.Price = 10;
        model.MaxLots = copies;
        return model;
    };
    const auto names = [](const std::vector<BankItemModel>& items) {
        const auto view = items | std::views::transform(&BankItemModel::NameKey);
        return std::vector(view.begin(), view.end());
    };
    BankModel& config = Tables().BankModel;
    // The first assortment comes from FirstItems alone, and the lots in Items wait for the next
    // renewal.
    config.FirstItems = {lot("first", std::make_shared<KeyItem>(), 1)};
    config.Items = {lot("key", std::make_shared<KeyItem>(), 2),
                    lot("recipe", std::make_shared<RecipeItem>(), 3)};
    auto& bank = Rig.Get<BankController>();

    EXPECT_THAT(names(bank.GetItems()), ElementsAre("first"));
    // A price changed in the user's assortment must not leak into the config that later purchases
    // and renewals read.
    User().BankData.Items.front().Price = 1;
    EXPECT_EQ(config.FirstItems.front().Price, 10) << "the assortment is a copy";
    EXPECT_FALSE(bank.CheckShopTime());
    // A random assortment needs a stone, and the config has only a key and a recipe so far.
    EXPECT_THROW(bank.GetRandomItems(), std::runtime_error) << "there is no stone";

    config.Items.push_back(lot("stone", std::make_shared<XpStone>(), 1));
    // Moves the last update back by one day in milliseconds, which makes the next GetItems draw a
    // new assortment.
    User().BankData.LastUpdateTime -= 86'400'000;
    // A lot appears as often as its MaxLots says, 1 + 3 + 2 = 6 entries, grouped by kind and not
    // in the order of the config.
    EXPECT_THAT(names(bank.GetItems()), ElementsAre("stone", "recipe", "recipe", "recipe", "key", "key"));

    // 15 gold pays the price of 10 once. The 5 left over cannot pay it again, so the second
    // purchase is refused and takes nothing.
    User().UserCurrencyData.Add(CurrencyData(15));
    EXPECT_TRUE(bank.TryPurchaseVirtualItem(config.FirstItems.front(), 0));
    EXPECT_FALSE(bank.TryPurchaseVirtualItem(config.FirstItems.front(), 0));
    EXPECT_EQ(Gold(), 5);
    EXPECT_TRUE(Rig.Views().IsShowing(Window::RewardWindow));
}

TEST_F(Progression, AFinishedQuestionnaireIsSavedAndNeverReturns) {
    Rig.Get<SurveyController>().SurveyClosed();
    EXPECT_TRUE(Saved().At("IsSurveyCompleted").AsBool());

    // The request to show the survey is set again on purpose: completion must outweigh it when the
    // home scene appears.
    User().GameData.NeedShowSurvey = true;
    Rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
    EXPECT_FALSE(Rig.Views().IsShowingAnyWindow());
}

TEST_F(Progression, OnePopupStaysUntilAPressElsewhere) {
    auto& popups = Rig.Get<PopupController>();
    popups.ShowPopup("Title", "Text", {0, 0});
    // The second popup takes the place of the first, so only one is left after the second has
    // passed.
    popups.ShowRewardPopup(RewardModel(std::make_shared<GoldReward>(5)), {0, 0});
    Rig.Seconds(1);
    EXPECT_EQ(Rig.TryFind("Popup"), nullptr);

    // A tap on the popup itself keeps it open; a tap at a point outside closes it at once.
    Rig.Tap("RewardPopup");
    EXPECT_NE(Rig.TryFind("RewardPopup"), nullptr);
    Rig.Driver.Tap(engine::Vec2(20, 1100));
    EXPECT_EQ(Rig.TryFind("RewardPopup"), nullptr);
}

// A save that the disk refuses is told on screen, in the player's language, and again on the next screen.
TEST(UnsavedNotice, TellsThePlayerThatTheProgressIsNotSaved) {
    for (const auto& look : test::ScreenRig::EveryLook()) {
        SCOPED_TRACE(look.Language);
        test::ScreenRig rig(look);
        auto& users = rig.Get<MoraineUserController>();
        // The observer is called during the write, and its exception makes the save fail as a full
        // disk would.
        users.StateFile().Observer = [](engine::WriteStep, const std::filesystem::path&) {
            throw std::runtime_error("the disk is full");
        };
        users.SaveUserData();
        rig.Seconds(0.5);
        const std::string told =
            look.Language == "English"
                ? "Your progress could not be saved. The game will try again at the next save."
                : "進行状況を保存できませんでした。次の保存のときに、もう一度試します。";
        EXPECT_EQ(rig.TextOf("TextPopup/Text"), told);
        EXPECT_THAT(rig.Review("unsaved"), IsEmpty());
        // The notice has been up for half a second already, so after its full time it must be
        // gone.
        rig.Seconds(UnsavedNotice::ShownSeconds);
        EXPECT_FALSE(rig.Views().IsShowing(UiPanel::TextPopup));

        // The failed save is still on record, so showing a scene brings the notice back without
        // another attempt to save.
        rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
        rig.Seconds(0.5);
        EXPECT_TRUE(rig.Views().IsShowing(UiPanel::TextPopup));
        // Waits until this notice has gone, or the last check could mistake it for a new one.
        rig.Seconds(UnsavedNotice::ShownSeconds);

        // Once a save gets through, the next screen says nothing.
        users.StateFile().Observer = {};
        users.SaveUserData();
        rig.Seconds(0.5);
        rig.Get<ISceneManager>().SceneShown.Raise(Scene::Meta);
        rig.Seconds(0.5);
        EXPECT_FALSE(rig.Views().IsShowing(UiPanel::TextPopup));
    }
}

}  // namespace
}  // namespace moraine
