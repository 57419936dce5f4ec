/*
 * Loads the game's tables in a test world and checks which source each one comes from: the
 * built-in file, the branch that an A/B test picks for the user, or the soft update's override.
 * Ship and StoreUser prepare the built-in files and the stored user, Update.Files holds the
 * overrides, and all of them must be in place before Load. An override that cannot be read or
 * breaks a rule gives way to the built-in table with one line in the log, while a built-in file
 * that cannot be read ends the load.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "foundation/config/ab_test_controller.hpp"
#include "foundation/config/content_rules.hpp"
#include "tests/support/every_table.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/user_world.hpp"

namespace moraine {
namespace {

using testing::IsEmpty;

class Configs : public testing::Test, public test::UserWorld {
protected:
    // The branches depend on the user's identifier, so a test that needs a certain branch stores a
    // user before Load. A new user would get an identifier of its own. The version is set as well,
    // since a lower one marks the save as an older one.
    void StoreUser(const std::string& userId) {
        MoraineUserData user;
        user.Version = 1000000;
        user.StatisticData.UserId = userId;
        engine::WriteFile(Device->FilesPath() / "state.json", user.Write().Dump());
    }

    void Ship(std::string name, std::string text) {
        Content.Add(engine::AssetKind::Text, "configs", std::move(name), std::move(text));
    }

    test::LogCapture Log;
};

// Slot 0 is 0, slot 4 is 158 and slot 15 is 255.
constexpr const char* UserId = "00000000-9e00-4000-8000-0000000000ff";

// No user is stored, so the five locations are those of a new user. The card count is a lower
// bound, which lets cards be added, but the ranks must stay exactly one more than the upgrades.
TEST_F(Configs, TheShippedTablesLoad) {
    Load();
    EXPECT_GE(Model().CardsModel.Cards.size(), 36u);
    EXPECT_EQ(Model().AbilitiesModel.Abilities.size(), 6u);
    EXPECT_EQ(Model().UpgradesModel.Ranks.size(), Model().UpgradesModel.Upgrades.size() + 1);
    EXPECT_NE(Model().CoreProgressionModel.GetLevelProgression(1), nullptr);
    EXPECT_EQ(Model().LocationsModel.LocationsRewards.at(0).Reward.rewards.size(), 1u);
    EXPECT_EQ(User().GameData.LocationsData.size(), 5u);
}

// A slot is one byte of the identifier with the hyphens left out: "9e" is the fifth pair, so slot
// 4 is 9 * 16 + 14 = 158. That lies in the middle third of 0 to 255 and picks "_b" of three
// branches. A remainder would pick "_c", as 158 mod 3 is 2.
TEST_F(Configs, BranchesAndOverridesChooseTheTables) {
    StoreUser(UserId);
    Ship("ab_test", R"({"activeTests": [
        {"slot": 0, "configs": ["core_model"], "branches": ["_x"]},
        {"slot": 4, "configs": ["core_model", "cards", "rank_ups"], "branches": ["_a", "_b", "_c"]},
        {"slot": 15, "configs": ["cards"], "branches": ["_y"]},
        {"slot": 16, "configs": ["bank"], "branches": ["_z"]}]})");
    Ship("core_model_b", R"({"RoundsLimit": 11})");
    Ship("rank_ups_b", "AttackValue,HPValue,DefValue\n1,1,1");
    // The override of a branch's table goes by the name with the branch in it and wins over the
    // built-in one, so HPValue is 8 and not 1. The wheel's JSON table is found although its key
    // ends in ".csv".
    Update.Files = {{"rank_ups_b", "AttackValue,HPValue,DefValue\n7,8,9"},
                    {"wheel_of_fortune.csv", R"({"CommonAmount": 6, "EpicAmount": 3, "LegendaryAmount": 1,
                        "CommonWeight": 8, "EpicWeight": 12, "LegendaryWeight": 16, "NumOfCircles": 3,
                        "TimeBetweenChange": 0.05, "SlowStagePart": 0.3, "SlowSpeed": 0.04})"}};
    Load();

    EXPECT_EQ(Get<ABTestController>().GetUserGroup(), 255);
    EXPECT_EQ(Model().CoreModel.RoundsLimit, 11);
    EXPECT_FLOAT_EQ(Model().WheelOfFortuneConfig.SlowSpeed, 0.04f);
    EXPECT_EQ(Model().UpgradesModel.Ranks.at(0).HPValue, 8);
    // Slots 4 and 15 both claim cards, which is reported. Slots 0 and 4 both name core_model, yet
    // that is not: this user's value in slot 0 is 0, and the table comes from slot 4. Slot 16 is
    // past the last of the sixteen bytes.
    EXPECT_EQ(Log.Count("duplicate config in another slot! Config: cards"), 1);
    EXPECT_EQ(Log.Count("duplicate config"), 1);
    EXPECT_EQ(Log.Count("Ab test not contains slot: 16"), 1);
}

TEST_F(Configs, ATableDoesNotFallBackToItsBaseName) {
    StoreUser(UserId);
    // The only branch of slot 15 is "_b", and no such table is shipped. The load must fail and
    // name it, since falling back to "upgrades" would put the user in a branch whose values are
    // not played.
    Ship("ab_test", R"({"activeTests": [{"slot": 15, "configs": ["upgrades"], "branches": ["_b"]}]})");
    EXPECT_THAT([this] { Load(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("upgrades_b")));
}

TEST_F(Configs, AMalformedOverrideGivesWayToTheBuiltInFile) {
    // Five ways to be unreadable: cut short, null, an unknown rarity, missing columns and missing
    // records. The cards show that a table is refused as a whole, because SkillsLimit fits and
    // still must not arrive.
    Update.Files = {{"main.json", "{"},
                    {"ab_test.json", "null"},
                    {"cards.json", R"({"SkillsLimit": 99, "Cards": [{"Rarity": "Odd"}]})"},
                    {"upgrades", "Level\n1"},
                    {"state.json", "{}"}};
    Load();
    EXPECT_EQ(Log.Count("is ignored"), 5);
    EXPECT_NE(Model().CardsModel.SkillsLimit, 99);
    EXPECT_FALSE(Model().UpgradesModel.Upgrades.empty());
    EXPECT_TRUE(User().CharacterData.BaseStatsData.Contains(StatName::Health));
}

// One table of each kind, JSON and CSV, and the new user's template, whose override parses but breaks a rule
// of the game.
TEST(UpdatedConfigs, AnOverrideThatBreaksTheRulesGivesWayToTheShippedTable) {
    // All of these parse. The speed 0.001 is a positive number but makes a turn far too long, and
    // the user's template gives Damage without Health, which is why Health is checked to be above
    // 0 below.
    const std::pair<const char*, const char*> broken[] = {
        {"locations.json", R"({"Locations": [], "LocationsRewards": []})"},
        {"ab_test.json", R"({"activeTests": [{"slot": 0, "configs": ["upgrades"], "branches": ["_x"]}]})"},
        {"core_model.json", R"({"RoundsLimit": 30, "GameSpeedMultipliers": [1, 0]})"},
        {"core_model.json", R"({"RoundsLimit": 30, "GameSpeedMultipliers": [0.001]})"},
        {"cards.json", R"({"Cards": [{"Id": 1, "Rarity": "Epic", "Type": "Skill", "Name": "Fireball"}]})"},
        {"abilities.json", R"({"Abilities": []})"},
        {"tutorials.json", R"({"Tutorials": [{"id": "first_roll", "disableInputOnStart": true,
            "startConditions": [{"type": "uiPanel", "id": "dicePanel", "currentScene": "Core"}],
            "steps": [{"completeCondition": {"type": "customEvent", "target": "roll_dice"},
                       "highlights": [{"type": "world", "target": "dicePanel", "element": "RollButton"}]}]}]})"},
        {"lucky_merchant.json", R"({"CommonChance": 0.5, "SpinSpeedMultiplier": 0.0001})"},
        {"wheel_of_fortune.json", R"({"NumOfCircles": 30, "TimeBetweenChange": 0.05, "SlowSpeed": 0.035,
                                     "SlowStagePart": 0.3, "CommonAmount": 10, "CommonWeight": 1})"},
        {"state.json",
         R"({"IsFirstStart": true, "UserCurrencyData": {}, "LanguagesData": {}, "StatisticData": {},
                           "ExpansionsData": {"Exp": []}, "CharacterData": {"BaseStatsData": {"Damage": 60}},
                           "OpenTabsData": {"Tabs": [3]}, "SpeedMultiplier": 1})"},
    };
    for (const auto& [file, text] : broken) {
        SCOPED_TRACE(file);
        test::LogCapture log;
        test::UserWorld world;
        world.Update.Files = {{file, text}};
        world.Load();
        const MoraineSystemModel& model = world.Model();
        // The tables are judged once more as loaded, each with the others that its rules need.
        // This catches a fallback that is sound by itself but does not agree with the rest of the
        // model.
        EXPECT_THAT(test::OfEveryTable(model,
                                       [](const auto& table, const auto&... given) {
                                           return test::ProblemsOfAny(table, given...);
                                       }),
                    IsEmpty());
        // The text after "ignored:" names the file and the word "breaks", so a row that merely
        // failed to parse would not pass here.
        EXPECT_EQ(log.Count(fmt::format("The soft update's {} is ignored: {} breaks", file, file)), 1);
        EXPECT_EQ(world.User().GameData.LocationsData.size(), 5u);
        EXPECT_GT(world.User().CharacterData.BaseStatsData.GetOr(StatName::Health), 0);
    }
}

// The speeds are judged with the casts that they are played with: a cast of 20 s keeps a turn within the
// bound at x1, and makes it 44.7 s at x0.5.
TEST(UpdatedConfigs, SpeedsAreJudgedWithTheCastsOfTheUpdate) {
    const std::string abilities = R"({"Abilities": [
        {"Type": "Fireball", "UseType": "Active", "Duration": 20}, {"Type": "MiniRockets", "UseType": "Active"},
        {"Type": "Lightning", "UseType": "Active"}, {"Type": "BackAttack", "UseType": "Active"},
        {"Type": "Mine", "UseType": "Active"}, {"Type": "CritHeal", "UseType": "Stat"}]})";
    test::LogCapture log;
    test::UserWorld world;
    // At x0.5 the cast alone takes 20 / 0.5 = 40 s, past the bound of 30 s. Of the two overrides
    // the speeds give way and the casts stay, so the log holds a single refusal.
    world.Update.Files = {{"abilities.json", abilities},
                          {"core_model.json", R"({"RoundsLimit": 7, "GameSpeedMultipliers": [1, 0.5]})"}};
    world.Load();
    EXPECT_EQ(world.Model().AbilitiesModel.Abilities.front()->Duration, 20);
    EXPECT_NE(world.Model().CoreModel.RoundsLimit, 7);
    EXPECT_EQ(
        log.Count("The soft update's core_model.json is ignored: core_model.json breaks 1 rule(s) of the "
                  "game: at the game speed 0.5 a turn of a fight lasts 44.7 s, more than 30 s"),
        1);
    EXPECT_EQ(log.Count("is ignored"), 1);
}

// The casts are judged with the speeds that they are played with, the shipped ones (x1 at the slowest) when
// the update has no core table or one that gives way: casts of 29.9 s make a turn 32.5 s at x1, and 16.8 s
// at x2.
TEST(UpdatedConfigs, CastsAreJudgedWithTheSpeedsThatTheyArePlayedWith) {
    const std::string abilities = R"({"Abilities": [
        {"Type": "Fireball", "UseType": "Active", "Duration": 29.9}, {"Type": "MiniRockets", "UseType": "Active"},
        {"Type": "Lightning", "UseType": "Active"}, {"Type": "BackAttack", "UseType": "Active"},
        {"Type": "Mine", "UseType": "Active"}, {"Type": "CritHeal", "UseType": "Stat"}]})";
    const std::string castsIgnored =
        "The soft update's abilities.json is ignored: abilities.json breaks 1 rule(s) "
        "of the game: at the game speed 1 a turn of a fight lasts 32.5 s";
    const std::string speedsIgnored = "The soft update's core_model.json is ignored";
    const struct {
        const char* Speeds;  // the update's core table's, if it has one
        bool CastsTaken;
        bool SpeedsTaken;
    } cases[] = {
        {nullptr, false, false},
        {"[0.5, 1]", false, false},
        {"[2, 3]", true, true},
    };
    for (const auto& [speeds, castsTaken, speedsTaken] : cases) {
        SCOPED_TRACE(speeds ? speeds : "shipped");
        test::LogCapture log;
        test::UserWorld world;
        world.Update.Files = {{"abilities.json", abilities}};
        if (speeds) {
            // fmt reads doubled braces as plain ones, so the last three are the place for the
            // speeds and the closing brace of the object.
            world.Update.Files.emplace(
                "core_model.json",
                fmt::format(R"({{"RoundsLimit": 7, "GameSpeedMultipliers": {}}})", speeds));
        }
        world.Load();
        const MoraineSystemModel& model = world.Model();
        // The comparison needs the float 29.9f: the double 29.9 differs from the nearest float, so
        // it would not be equal even when the override is taken.
        EXPECT_EQ(model.AbilitiesModel.Abilities.front()->Duration == 29.9f, castsTaken);
        EXPECT_EQ(log.Count(castsIgnored), castsTaken ? 0 : 1);
        EXPECT_EQ(model.CoreModel.RoundsLimit == 7, speedsTaken);
        // A refusal of the speeds is expected only if the update had any.
        EXPECT_EQ(log.Count(speedsIgnored), speeds && !speedsTaken ? 1 : 0);
        EXPECT_THAT(test::OfEveryTable(model,
                                       [](const auto& table, const auto&... given) {
                                           return test::ProblemsOfAny(table, given...);
                                       }),
                    IsEmpty());
    }
}

// An override that retunes the balance, as the overrides above once did, is played as it stands.
TEST(UpdatedConfigs, AnOverrideThatRetunesTheBalanceIsTaken) {
    // The other side of the broken tables: values that are extreme but playable. A CommonChance of
    // 2, a list of ranks with a header and no rows, and a first level that needs no experience are
    // all taken.
    const struct {
        const char* File;
        const char* Text;
        // Each row tells by a value of its own override that it arrived. Without that, an override
        // that was never looked for would pass too, since it leaves no refusal in the log.
        std::function<bool(const MoraineSystemModel&)> Taken;
    } retuned[] = {
        {"core_model.json", R"({"RoundsLimit": 1, "GameSpeedMultipliers": [0.5]})",
         [](const auto& model) { return model.CoreModel.RoundsLimit == 1; }},
        {"cards.json", R"({"Cards": [{"Id": 1, "Rarity": "Epic", "Name": "Lifesteal"}]})",
         [](const auto& model) { return model.CardsModel.Cards.size() == 1; }},
        {"lucky_merchant.json", R"({"CommonChance": 2, "SpinSpeedMultiplier": 1})",
         [](const auto& model) { return model.LuckyMerchantConfig.CommonChance == 2; }},
        {"upgrades",
         "Level,Cost,AttackValue,HPValue,DefValue,Amount,ExtraGold,ExtraExp,LevelNameID\n0,0,2,15,1,3,0,0,0",
         [](const auto& model) { return model.UpgradesModel.Upgrades.at(0).Amount == 3; }},
        {"rank_ups", "AttackValue,HPValue,DefValue\n",
         [](const auto& model) { return model.UpgradesModel.Ranks.empty(); }},
        {"core_progression", "Level,Exp,CardsRarity\n2,0,Common",
         [](const auto& model) { return model.CoreProgressionModel.Levels.at(0).Exp == 0; }},
        {"tutorials.json", R"({"Tutorials": [{"id": "welcome",
            "startConditions": [{"type": "uiPanel", "id": "dicePanel", "currentScene": "Core"}],
            "steps": [{"completeCondition": {"type": "timeOut", "target": "12"}}]}]})",
         [](const auto& model) { return model.TutorialModel->Tutorials.at(0).id == "welcome"; }},
    };
    for (const auto& [file, text, taken] : retuned) {
        SCOPED_TRACE(file);
        test::LogCapture log;
        test::UserWorld world;
        world.Update.Files = {{file, text}};
        world.Load();
        EXPECT_TRUE(taken(world.Model()));
        EXPECT_EQ(log.Count("is ignored"), 0);
    }
}

TEST_F(Configs, AMalformedBuiltInFileEndsTheLoad) {
    // This replaces the built-in table itself, so there is nothing left to give way to and the
    // error reaches the caller of Load.
    Ship("cards", "{");
    EXPECT_THROW(Load(), engine::DataError);
}

TEST_F(Configs, AMalformedUserIdFallsIntoGroupZero) {
    // "0a" still gives slot 0 the value 10, but "Z" is no hexadecimal digit and the identifier is
    // too short. The group is then 0 and the load goes on, with the fault only logged.
    StoreUser("0aZ");
    Load();
    EXPECT_EQ(Get<ABTestController>().GetUserGroup(), 0);
    EXPECT_EQ(Get<ABTestController>().GetValueBySlot(0), 10);
    EXPECT_EQ(Log.Count("hexadecimal"), 2);
}

}  // namespace

}  // namespace moraine
