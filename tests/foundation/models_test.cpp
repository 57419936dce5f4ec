/*
 * Checks the models of the user and of the tables without a full game: the JSON is parsed from
 * text and the results are read straight from the objects. The money tests follow two values of
 * one purse, the amount held and the amount shown, which may lag behind until a time has passed or
 * a source is released. The other tests cover how lists drop entries that they have no class for,
 * and how user records are brought in line with the tables.
 */
#include <gmock/gmock.h>

#include "engine/data/binding.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/user/meta_value_data.hpp"
#include "foundation/user/user_data.hpp"
#include "tests/support/test_world.hpp"

namespace moraine {
namespace {

using engine::ParseJson;
using testing::ElementsAre;

constexpr auto Hard = CurrencyData::Types::Hard;

class Money : public testing::Test, public test::TestWorld {
protected:
    // The first 100 is added before the subscriptions, so Heard begins with the test's own
    // changes. It keeps both events in one list, which makes their order visible.
    Money() {
        Purse.Add(CurrencyData(100));
        Purse.MoneyAmountChanged.Subscribe(Purse, [this](auto, auto old, auto now) {
            Heard.push_back(fmt::format("held {} {}", old, now));
        });
        Purse.ViewMoneyAmountChanged.Subscribe(Purse, [this](auto, auto old, auto now) {
            Heard.push_back(fmt::format("view {} {}", old, now));
        });
    }

    UserCurrencyData Purse;
    std::vector<std::string> Heard;
};

TEST_F(Money, SpendingRefusesTooMuchAndNegativePrices) {
    EXPECT_FALSE(Purse.SpendMoney(CurrencyData(101)));
    EXPECT_FALSE(Purse.SpendMoney(CurrencyData(-1)));
    EXPECT_TRUE(Purse.SpendMoney(CurrencyData(30)));
    // The two refused calls raise nothing. A spend without a delay shows the new amount before it
    // tells the held one; with a delay the order is reversed.
    EXPECT_THAT(Heard, ElementsAre("view 100 70", "held 100 70"));
    EXPECT_EQ(Purse.GetSpentMoneyDataBytType(Hard).Value(), 30);
}

TEST_F(Money, ViewValueWaitsForItsTime) {
    // The held amount falls at once, and only the view waits for the 2 s: it is still 100 after
    // 1.9 s and follows by 2.1 s.
    Purse.SpendMoney(CurrencyData(30), 2);
    Seconds(1.9);
    EXPECT_EQ(Purse.GetViewValue(Hard), 100);
    Seconds(0.2);
    EXPECT_THAT(Heard, ElementsAre("held 100 70", "view 100 70"));
}

TEST_F(Money, ViewValueWaitsForItsSource) {
    Purse.Add(CurrencyData(50), RewardSource::REWARD_WINDOW);
    Purse.Add(CurrencyData(50), RewardSource::REWARD_WINDOW);
    Purse.ReleaseDelayedCurrencies(RewardSource::REWARD_WINDOW, 0);
    Purse.ReleaseDelayedCurrencies(RewardSource::REWARD_WINDOW, 0);
    // Even a release without delay takes effect only when frames run. Both view events then carry
    // the numbers of the last change, 150 to 200, so a listener must not add them up.
    EXPECT_EQ(Purse.GetViewValue(Hard), 100);
    Frames(2);
    EXPECT_THAT(Heard, ElementsAre("held 100 150", "held 150 200", "view 150 200", "view 150 200"));
}

TEST_F(Money, EachMapIsFilledByItselfAndNoEntryIsReplaced) {
    engine::JsonContext context;
    ReadJson(
        engine::Json::Parse(R"({"Currencies": {"Hard": {"type": 1, "Value": 9}}, "SpendCurrencies": {}})"),
        Purse, context);
    EXPECT_TRUE(Purse.SpendMoney(CurrencyData(4)));
    // SpendCurrencies is absent here, so the 4 spent stay. Currencies is given as null, which
    // leaves no gold, but looking Hard up must still work and give 0.
    ReadJson(engine::Json::Parse(R"({"Currencies": null})"), Purse, context);
    EXPECT_EQ(Purse.GetMoneyDataBytType(Hard).Value(), 0);
    EXPECT_EQ(Purse.GetSpentMoneyDataBytType(Hard).Value(), 4);
}

TEST_F(Money, MetaValueShowsAHeldAmountOnce) {
    MetaValueData stars;
    std::vector<std::int64_t> shown;
    stars.ViewCoinsAmountChanged.Subscribe(
        stars, [&](auto old, auto now) { shown.insert(shown.end(), {old, now}); });
    stars.Add(7, RewardSource::REWARD_WINDOW);
    // The first release already covers the 7 and the second finds nothing more to show. Each event
    // adds a pair to the list, so it reads 0 to 7 and then 7 to 2, with nothing for the refused 8.
    stars.ReleaseDelayedStars(RewardSource::REWARD_WINDOW, 0);
    stars.ReleaseDelayedStars(RewardSource::REWARD_WINDOW, 0);
    Frames(2);
    EXPECT_FALSE(stars.Spend(8, 0));
    EXPECT_TRUE(stars.Spend(5, 0));
    EXPECT_THAT(shown, ElementsAre(0, 7, 7, 2));
}

TEST(UserSetters, RaiseOnlyForANewValueAndInTheirOrder) {
    const engine::Scope listener;
    UserData user;
    std::vector<std::string> heard;
    user.Change.Subscribe(listener, [&] { heard.push_back("change"); });
    user.LanguageChange.Subscribe(listener, [&](const std::string& language) { heard.push_back(language); });
    user.VibrationEnableChange.Subscribe(listener, [&](bool on) { heard.push_back(on ? "on" : "off"); });
    // The repeated language and the first vibration call change nothing and stay silent, as
    // vibration is on by default. The order differs by setter: Change comes before the language
    // but after the vibration.
    user.SetCurrentLanguage("Japanese");
    user.SetCurrentLanguage("Japanese");
    user.SetIsActiveVibration(true);
    user.SetIsActiveVibration(false);
    EXPECT_THAT(heard, ElementsAre("change", "Japanese", "off", "change"));
}

TEST(RewardList, SkipsWhatHasNoClassOrNoItem) {
    // Types may be numbers or names. Of the seven entries the gold and the last one remain: the
    // others have no type, a type without a class, no item, or an item without a class.
    const auto model =
        ParseJson<RewardModel>(R"({"rewards": [{"Type": 1, "Value": 100}, {"Type": 4}, {"Value": 5},
        {"Type": 0, "Value": 7}, {"Type": 3}, {"Type": 3, "Item": {"Type": "XpStone"}},
        {"Type": "inventory", "Item": {"Type": "Keys", "Value": 2, "Rarity": 3}}]})");
    ASSERT_EQ(model.rewards.size(), 2u);
    EXPECT_EQ(model.GetReward<GoldReward>()->Value(), 100);
    EXPECT_EQ(model.GetRewardByType(RewardType::inventory)->Rarity(), Rarity::Rare);
    EXPECT_THROW(ParseJson<RewardModel>(R"({"rewards": {}})"), engine::DataError);
}

TEST(ItemList, IsWrittenInTheSavesForm) {
    const auto item = ParseJson<BankItemModel>(R"({"Items": [{"Type": "Keys", "Value": 1, "KeyType": 2},
        {"Type": 3, "Value": 9}, {"Value": 4}, {"Type": 1, "ReceiptType": 6}]})");
    // The type is written by name even when it was read as the number 1, while the other
    // enumerations stay numbers. Missing values are written out as 0.
    EXPECT_EQ(engine::ToJson(item.Items).Dump(),
              R"([{"Type":"Keys","Value":1,"Rarity":0,"KeyType":2},)"
              R"({"Type":"Recipes","Value":0,"Rarity":0,"ReceiptType":6}])");
}

TEST(AbilityTable, PicksEachClassByType) {
    const auto model =
        ParseJson<AbilitiesModel>(R"({"Abilities": [{"Type": 0}, {"Type": "MiniRockets", "Damage": 2},
        {"Type": 7}, {}, {"Type": 11, "HealValue": 0.5}]})");
    ASSERT_EQ(model.Abilities.size(), 2u);
    // The cast to a reference throws if the class is wrong. RocketsCount was not given and keeps
    // its default of 3. A number without a class is skipped, but an unknown name is an error.
    EXPECT_EQ(dynamic_cast<MiniRocketsAbility&>(*model.Abilities[0]).RocketsCount, 3);
    EXPECT_EQ(dynamic_cast<MiniRocketsAbility&>(*model.Abilities[0]).Damage, 2);
    EXPECT_EQ(dynamic_cast<CritHealAbility&>(*model.Abilities[1]).HealValue, 0.5f);
    EXPECT_THROW(ParseJson<AbilitiesModel>(R"({"Abilities": [{"Type": "Sneeze"}]})"), engine::DataError);
}

TEST(Locations, GainRecordsAndClampAStrayIndex) {
    test::TestWorld world;
    const auto model = ParseJson<SystemModel>(
        R"({"LocationsModel": {"Locations": [{"Index": 0, "Quantity": 1}, {"Index": 1, "Quantity": 2}]}})");
    auto data = ParseJson<UserGameData>(
        R"({"LocationsData": [{"Index": 0, "CompletedWaves": 3, "Quantity": 9}], "CurrentLocationIndex": 7})");
    // The update adds the missing record for location 1 and brings the index 7 back to the last
    // one, with one error logged. The record that the user has keeps its Quantity of 9 over the
    // table's 1.
    data.Update(model);
    EXPECT_EQ(world.Errors.size(), 1u);
    EXPECT_TRUE(data.UserOnLastLocation());
    EXPECT_TRUE(data.CurrentLocation().IsOpen);
    EXPECT_EQ(data.LocationsData.at(0).Quantity, 9);
    EXPECT_EQ(data.CompletedWavesSum(), 3);

    data.CurrentLocationIndex = -4;
    data.Update(model);
    // There are two locations, so the second call has nowhere to go and the index must stop at 1.
    data.NextLocation();
    data.NextLocation();
    EXPECT_EQ(data.MaxLocationIndex, 1);
}

TEST(UserRecords, KeepKnownPacksInOrderAndFindTheUsualPrice) {
    // A repeated pack counts once and an unknown number is dropped. Prices 100 and 300 were both
    // paid twice, and the higher one wins the tie.
    EXPECT_THAT(ParseJson<ExpansionsData>(R"({"Exp": [1002, 14, 14, 999]})").Exp,
                ElementsAre(ResourceGroup::fields, ResourceGroup::location2));
    EXPECT_EQ(ParseJson<StatisticData>(R"({"pricesCount": {"100": 2, "300": 2, "500": 1}})")
                  .GetMaxUsualStatisticPrice(),
              300);
}

}  // namespace

}  // namespace moraine
