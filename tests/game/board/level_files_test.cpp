/*
 * Checks how level files are found, read, refused and replaced, from the location's level file
 * down to the tables it names. LevelFiles works inside a small level and reloads the models after
 * a test has changed a file. The UpdatedLevels tests each write files into a soft update's folder,
 * have them checked, and see which copy is then used and what is logged. In both, files must be
 * written before the load that is to meet them. The last test walks every shipped location and
 * seed to show that its content does not run out.
 */
#include "game/board/level/level_files.hpp"

#include "engine/data/binding.hpp"
#include "engine/data/file.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "game/battle/model/battle_enemy_model.hpp"
#include "game/board/dice_controller.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "game/board/level/level_rules.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/level/reward_models.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "tests/game/board/small_level.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using engine::Json;

class LevelFiles : public SmallLevel {
protected:
    // Runs the game until the task is done and hands back its value. A task that failed throws
    // here, which the EXPECT_THROW checks rely on.
    template <class T>
    T Result(const engine::Task<T>& task) {
        Await(engine::WhenAll(task));
        return task.Result();
    }

    // Loads the location's level and then its models from the files as they are now, with seed 0
    // chosen.
    ModelsController& LoadModels(int location = 0) {
        User().GameData.CurrentLocationIndex = location;
        Result(Get<StartLevelController>().LoadNextLevel());
        auto& models = Get<ModelsController>();
        // Drops the models of an earlier load, so that a test can call this many times and find
        // the flow whole again.
        models.Dispose();
        Await(models.LoadModelsAsync(*User().MoraineLevelData()));
        models.SetSeedModel(0);
        return models;
    }
};

TEST_F(LevelFiles, ALevelsNameLosesItsPostfixesUntilAFileIsFound) {
    auto& levels = Get<StartLevelController>();
    SetFile("7.json", "plain");
    // Goes from 7_x_y to 7_x, which does not exist yet, and on to 7.
    EXPECT_EQ(Result(levels.GetLevelSource("7_x_y.json", 7)), "plain");
    // A name that leads to no file at all falls back to the file of the location's number.
    EXPECT_EQ(Result(levels.GetLevelSource("other.json", 7)), "plain");
    SetFile("7_x.json", "branch");
    // The same name as before now stops one step earlier, since the longer match wins.
    EXPECT_EQ(Result(levels.GetLevelSource("7_x_y.json", 7)), "branch");
    // Neither 8_x nor 8 exists, and the file of another location is not taken instead.
    EXPECT_EQ(Result(levels.GetLevelSource("8_x.json", 8)), std::nullopt);
}

TEST_F(LevelFiles, AFailedLoadKeepsTheLevelThatWasThere) {
    auto& levels = Get<StartLevelController>();
    const std::filesystem::path file = Platform.DataPath() / "mine.json";
    engine::WriteFile(file, R"({"LevelConfig": {"Rounds": 9}})");
    // The path is given without its extension, which the loader adds. The 9 rounds mark this
    // level, so that the end of the test can tell it is still the one in place.
    EXPECT_TRUE(Result(levels.TryLoadLevelByNameOrPath(Platform.DataPath() / "mine")));

    // First a text that does not parse, then no file at all.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>("{"), std::optional<std::string>()}) {
        SetFile("0.json", text);
        // With any level file, the player would go on from that location.
        for (int location = 1; !text && location < std::ssize(User().GameData.LocationsData); ++location) {
            SetFile(fmt::format("{}.json", location), std::nullopt);
        }
        // The two ways to load report differently: this one throws and logs nothing, while a load
        // by name returns false and logs the reason. That is why three errors are expected at the
        // end.
        EXPECT_THROW(Result(levels.LoadNextLevel()), engine::DataError);
        EXPECT_FALSE(Result(levels.TryLoadLevelByNameOrPath("0")));
    }
    EXPECT_FALSE(Result(levels.TryLoadLevelByNameOrPath(Platform.DataPath() / "none")));
    EXPECT_EQ(User().MoraineLevelData()->LevelConfig.Rounds, 9);
    EXPECT_THAT(Errors, ElementsAre(HasSubstr("Can't parse level file '0.json'"),
                                    HasSubstr("Can't find build-in level '0.json'"),
                                    HasSubstr("Can't find level file")));
}

// With no location before it to stand in, a level that cannot be read fails PLAY, and the next PLAY reads it
// again, rather than going on to a later location.
TEST_F(LevelFiles, AFirstLevelThatCannotBeReadIsTriedAgainAtTheNextPlay) {
    auto& levels = Get<StartLevelController>();
    // Read before the file is overwritten, because it is put back for the second try.
    const std::string shipped = ReadFile("0.json").Dump();
    User().GameData.CurrentLocationIndex = 0;
    SetFile("0.json", "{");
    EXPECT_THROW(Result(levels.LoadNextLevel()), engine::DataError);
    SetFile("0.json", shipped);
    EXPECT_TRUE(Result(levels.LoadNextLevel()));
    EXPECT_EQ(levels.LoadedLevel(), "0.json");
    EXPECT_EQ(User().MoraineLevelData()->LevelConfig.FieldConfig, FieldFile);
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(LevelFiles, ABadFieldFileIsNamedAndSkipped) {
    LoadModels();
    SetFile("location1_round_rewards.json", R"({"RoundRewards": [{"Id": "First"}, {}]})");
    // Two models with one id make the whole file unusable.
    SetFile("change_stats.json", R"({"ChangeStats": [{"Id": "Twin"}, {"Id": "Twin"}]})");
    SetFile("location1_battles.json", R"({"BattleEnemies": [null]})");
    SetFile("events.json", std::nullopt);
    ModelsController& models = LoadModels();

    EXPECT_THAT(Errors,
                ElementsAre("Parsing file error 'location1_round_rewards.json'. Round reward models count 2 "
                            "isn't equal to level config value 3",
                            StartsWith("Parsing file error 'change_stats.json'. "),
                            StartsWith("Parsing file error 'location1_battles.json'. "),
                            StartsWith("Parsing file error 'events.json'. ")));
    // A wrong number of round rewards is reported, but the two that were read are kept. Rounds
    // count from 1, so round 3 is the first without a reward.
    EXPECT_EQ(models.GetRoundReward(1)->Id, "First");
    EXPECT_THROW(models.GetRoundReward(3), std::out_of_range);
    // The refused table of twins does not leave the level without stat changes.
    EXPECT_TRUE(models.ChangeStatsModels.Contains("Coin"));
}

TEST_F(LevelFiles, EachResolutionUsesUpOneListOfTheFlow) {
    // One list for each resolution, in order, whatever the cell or the round. The first gives Coin
    // or Purse by chance, the second Mixed, and the third an id without a model, hence the null. A
    // fourth request finds no list and throws.
    SetFlow("ChangeStats", R"([["Coin", "Purse"], ["Mixed"], ["Unknown"]])");
    std::set<std::string> firstIds;
    // Twenty loads, so that both ids of the first list turn up.
    for (int level = 0; level < 20; ++level) {
        ModelsController& models = LoadModels();
        firstIds.insert(models.GetCellProperty(1, 1).second->Id);
        EXPECT_EQ(models.GetCellProperty(5, 2).second->Id, "Mixed");
        EXPECT_THAT(models.GetCellProperty(1, 1), Pair(CellPropertyType::ChangeStats, nullptr));
        EXPECT_THROW(models.GetCellProperty(1, 1), std::out_of_range);
    }
    EXPECT_THAT(firstIds, ElementsAre("Coin", "Purse"));
}

TEST_F(LevelFiles, RollsFollowTheScriptAndThenChance) {
    LoadModels();
    auto& dice = Get<DiceController>();
    // Rolling before the rolls are set up is a caller's mistake and throws.
    EXPECT_THROW(dice.RollNext(0), std::logic_error);
    dice.TryInitRolls(0);
    engine::Scope scope;
    std::vector<int> rolls;
    dice.OnNextRoll.Subscribe(scope, [&rolls](int roll) { rolls.push_back(roll); });

    // A 0 asks for the next roll, and any other number is the roll itself: the script gives 3, the
    // 4 is forced, and the script gives 2, which adds up to 9.
    for (const int roll : {0, 4, 0}) {
        dice.RollNext(roll);
    }
    EXPECT_THAT(rolls, ElementsAre(3, 4, 2));
    EXPECT_EQ(dice.RollsSumCount(), 9);

    rolls.clear();
    // A hundred rolls run past the end of the script into chance. With a fair die, the odds that
    // one of the six faces is missing are below one in ten million.
    while (rolls.size() < 100) {
        dice.RollNext(0);
    }
    EXPECT_THAT(std::set(rolls.begin(), rolls.end()), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(LevelFiles, TheSeedOrderAdvancesAndIsRebuiltWhenItNoLongerFits) {
    SetLaps({"1"}, 3);
    LoadModels();
    // Saves the given dice data, lets the board move it on by one start, and returns what is saved
    // afterwards.
    const auto next = [this](std::optional<DiceData> saved) {
        User().DiceData = std::move(saved);
        Board().CheckDiceData(User(), false);
        return *User().DiceData;
    };
    // The index is a value from the order, not a position in it. In the order 2, 0, 1 the seed
    // after 0 is 1, and after 1, the last, it goes round to 2. A 7 is not in the order, so it
    // starts again at the front with 2.
    EXPECT_EQ(next(DiceData{0, {2, 0, 1}}).DiceRollIndex, 1);
    EXPECT_EQ(next(DiceData{1, {2, 0, 1}}).DiceRollIndex, 2);
    EXPECT_EQ(next(DiceData{7, {2, 0, 1}}).DiceRollIndex, 2);
    // The laps above have three seeds. A missing order, one of five seeds and an empty one do not
    // fit that, so each is replaced by a new order of 0, 1 and 2 that begins at its front.
    for (const DiceData& rebuilt :
         {next(std::nullopt), next(DiceData{0, {0, 4, 1, 3, 2}}), next(DiceData{})}) {
        EXPECT_THAT(rebuilt.DiceRollIndexes, UnorderedElementsAre(0, 1, 2));
        EXPECT_EQ(rebuilt.DiceRollIndex, rebuilt.DiceRollIndexes.front());
    }
}

// The first location's level file, with one chip and its field file named as given.
std::string FirstLevel(const std::string& miniBossChip, const std::string& fieldConfig) {
    return R"({"LevelConfig": {"Rounds": 2, "ResourceGroup": "location1", "FieldName": "Field",
        "PlayerPinViewName": "PlayerPin", "EnemyChip": "EnemyChip", "MiniBossChip": ")" +
           miniBossChip + R"(", "BossChip": "BossChip", "ChangeStatsChip": "ChangeStatsChip",
        "EventChip": "EventChip", "EventHealChip": "EventHealChip", "MiniGameChip": "MiniGameChip",
        "StartChip": "StartChip", "FieldConfig": ")" +
           fieldConfig + R"(", "RoundRewardsConfig": "location1_round_rewards.json",
        "StartRewardsConfig": "location1_start_rewards.json", "BattlesConfig": "location1_battles.json",
        "MiniBossesBattleConfig": "location1_mini_bosses.json", "BossesConfig": "location1_bosses.json",
        "MiniGamesConfig": "location1_mini_games.json", "ChangeStatsConfig": "change_stats.json",
        "EventsConfig": "events.json", "HealEventsConfig": "heal_events.json"}})";
}

// A step whose cards would be specks in the dialog.
std::string TooManyStatChanges() {
    // With the hundred added below this makes 101 cards in one step.
    std::string ids = R"("Picnic")";
    for (int i = 0; i < 100; ++i) {
        ids += R"(, "Picnic")";
    }
    return R"({"Events": [{"Id": "Many", "Steps": [{"StepVariant1": {"ActionGive": {"ChangeStatsIds": [)" +
           ids + "]}}}]}]}";
}

// One file of each kind that a soft update's level can hold, broken so that it parses but cannot be played,
// or does not parse.
TEST(UpdatedLevels, AFileThatBreaksTheRulesGivesWayToTheShippedOne) {
    // Location is the index to start at and counts from 0, while the field files' names count from
    // 1: location4_field.json belongs to index 3.
    struct Case {
        const char* File;
        std::string Text;
        int Location = 0;
    };
    // The two FirstLevel rows each differ from a playable level by one character, in the name of a
    // chip and in the name of the field file. They parse, so only a check of the names themselves
    // can refuse them.
    const Case broken[] = {
        {"0.json", "{}"},
        {"3.json", "{", 3},
        {"location4_field.json", "{}", 3},
        {"0.json", "null"},
        {"0.json", "{"},
        {"0.json", FirstLevel("MiniBoss:hip", "location1_field.json")},
        {"0.json", FirstLevel("MiniBossChip", "location1_field.jsoo")},
        {"location1_field.json", "{}"},
        {"location1_field.json",
         R"({"Seeds": [{"Seed": 1, "DiceRolls": [7], "FlowId": "x", "Field": [[1]]}]})"},
        {"location1_round_rewards.json", R"({"RoundRewards": [{"Id": "Only"}]})"},
        {"location1_start_rewards.json", "["},
        {"location1_bosses.json", R"({"Bosses": []})"},
        {"location1_battles.json", R"({"BattleEnemies": [{"Id": "Odd", "Type": "Boss"}]})"},
        {"location1_mini_bosses.json", R"({"MiniBosses": [{"Id": "Odd", "Type": "Boss"}]})"},
        {"events.json", R"({"Events": [{"Id": "EventMerchant", "Steps": [{}]}]})"},
        {"heal_events.json", R"({"Events": [{"Id": "Empty"}]})"},
        {"heal_events.json", TooManyStatChanges()},
        {"location1_mini_games.json", R"({"MiniGames": [{"Id": "Chest", "Type": "GoldChest"}]})"},
    };
    for (const auto& [file, text, location] : broken) {
        SCOPED_TRACE(file);
        // A new rig for each row, so that neither the update's files nor the logged errors of one
        // row reach the next.
        LevelRig rig;
        engine::WriteFile(rig.Platform.DataPath() / "files" / "updates" / "1000000" / file, text);
        // Has to come after the file is written and before the level starts, or the update would
        // play no part in the load.
        rig.Get<ISoftUpdateController>().CheckFiles();
        rig.Start(location);

        EXPECT_THAT(rig.Errors,
                    ElementsAre(StartsWith(fmt::format("The soft update's {} is ignored: ", file))));
        const ModelsController& models = rig.Get<ModelsController>();
        // From here on the level must be as complete as if there were no update: no broken rules,
        // and rolls, rewards, a boss, mini games and events to play with.
        EXPECT_THAT(ProblemsOf(rig.Level().LevelConfig), IsEmpty());
        EXPECT_FALSE(models.RollsWithSeed.empty());
        EXPECT_NE(models.GetRoundReward(rig.Level().LevelConfig.Rounds), nullptr);
        EXPECT_NE(models.GetBattleBoss(0), nullptr);
        EXPECT_EQ(models.MiniGameModels.size(), 4u);
        EXPECT_FALSE(models.EventModels.empty());
        // A real roll shows that the replacement can be played. The count of errors staying at 1
        // means that nothing else went wrong on the way.
        rig.Roll(1);
        rig.Seconds(3);
        EXPECT_FALSE(rig.Board().Cells().empty());
        EXPECT_THAT(rig.Errors, SizeIs(1));
    }
}

// A soft update's level that leaves one name empty breaks one rule, and the refusal names it once.
TEST(UpdatedLevels, AnEmptyNameIsOneProblem) {
    std::vector<std::string> keys{"FieldName", "PlayerPinViewName", "MiniBossChip"};
    // Takes the other keys from the function that lists the field files, so a kind of file added
    // there is tested here without a change.
    ForEachFieldFile(LevelConfig{},
                     [&keys](auto, const char* key, const std::string&) { keys.push_back(key); });
    LevelRig rig;
    const Json shipped = rig.ReadFile("0.json");
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // Starts from the shipped level for each key, so that exactly one name is empty at a time.
        Json level = shipped;
        level.Find("LevelConfig")->Set(key, "");
        engine::WriteFile(rig.Platform.DataPath() / "files" / "updates" / "1000000" / "0.json", level.Dump());
        rig.Get<ISoftUpdateController>().CheckFiles();
        // One rig serves all the keys, so the line logged for the previous key has to go first.
        rig.Errors.clear();
        const auto reading =
            ReadLevelFiles(rig.Get<IResourceManager>(), engine::Catalogue::Current(), "0.json");
        rig.Await(engine::WhenAll(reading));

        EXPECT_THAT(rig.Errors,
                    ElementsAre(fmt::format("The soft update's 0.json is ignored: 0.json breaks 1 "
                                            "rule(s) of the game: it names no {}",
                                            key)));
        // The level handed back is the shipped one, with its field file named even when that was
        // the key left empty.
        EXPECT_EQ(reading.Result()->Level.FieldConfig, "location1_field.json");
    }
}

// A soft update's level whose files are its own plays only with all of them. When one of them is refused or
// missing, the shipped level plays with the shipped copies of all of its files, and one line names the file.
TEST(UpdatedLevels, ALevelWhoseOwnFileIsRefusedGivesWayToTheShippedLevelAsAWhole) {
    enum class Fault { BreaksARule, DoesNotParse, IsMissing };
    // Pairs the key of a file in the level with a text that parses but breaks a rule. A null text
    // means that the file is made from the shipped one further down. Ten kinds with three faults
    // each give thirty levels.
    const std::pair<const char*, const char*> kinds[] = {
        {"FieldConfig", nullptr},  // a roll of 7
        {"RoundRewardsConfig", R"({"RoundRewards": []})"},
        {"StartRewardsConfig", R"({"StartRewards": [null]})"},
        {"BossesConfig", R"({"Bosses": []})"},
        {"ChangeStatsConfig", R"({"ChangeStats": [null]})"},
        {"BattlesConfig", R"({"BattleEnemies": [null]})"},
        {"MiniBossesBattleConfig", R"({"MiniBosses": [null]})"},
        {"EventsConfig", R"({"Events": [{"Id": "Empty", "Type": "Hut"}]})"},
        {"HealEventsConfig", R"({"Events": [{"Id": "Empty"}]})"},
        {"MiniGamesConfig", R"({"MiniGames": [{"Id": "Odd", "Type": 9}]})"},
    };
    for (const auto& [brokenKey, breaksARule] : kinds) {
        for (const Fault fault : {Fault::BreaksARule, Fault::DoesNotParse, Fault::IsMissing}) {
            SCOPED_TRACE(fmt::format("{} {}", brokenKey, static_cast<int>(fault)));
            LevelRig rig;
            const std::filesystem::path update = rig.Platform.DataPath() / "files" / "updates" / "1000000";
            Json level = rig.ReadFile("0.json");
            std::string brokenFile;
            // Gives the level its own copy of each file, such as Myevents.json for events.json.
            // The name is a reference into the level, so assigning to it renames the file there as
            // well.
            for (auto& [key, name] : level.Find("LevelConfig")->Members()) {
                // Members such as the rounds and the chips name no file and stay as they are.
                if (!key.ends_with("Config")) {
                    continue;
                }
                Json file = rig.ReadFile(name.AsString());
                name = "My" + name.AsString();
                std::string text = file.Dump();
                if (key == brokenKey) {
                    brokenFile = name.AsString();
                    if (fault == Fault::IsMissing) {
                        // The level still names this file, but it is not written.
                        continue;
                    }
                    if (fault == Fault::DoesNotParse) {
                        text = R"({"a": )";
                    } else if (breaksARule) {
                        text = breaksARule;
                    } else {
                        // Turns the first roll of the first seed into a 7, which no die shows. The
                        // rest of the field stays playable, so this roll alone decides.
                        file.Find("Seeds")->Items().front().Find("DiceRolls")->Items().front() = Json(7);
                        text = file.Dump();
                    }
                }
                engine::WriteFile(update / name.AsString(), text);
            }
            // Written after the loop, because the loop has changed the names in it.
            engine::WriteFile(update / "0.json", level.Dump());
            // A sound file of a shipped name, which the shipped level would take if it were read on its own.
            Json laps = rig.ReadFile("location1_round_rewards.json");
            // The odd amount marks the update's copy. The shipped level must not pick it up, or it
            // would play with a mixture of shipped and updated files.
            laps.Find("RoundRewards")->Items().front().Set("Gold", 12345);
            engine::WriteFile(update / "location1_round_rewards.json", laps.Dump());
            rig.Get<ISoftUpdateController>().CheckFiles();
            rig.Start();

            // A single line, which speaks of the level file and names the broken one as the cause,
            // although the other nine files were sound.
            EXPECT_THAT(rig.Errors, ElementsAre(AllOf(StartsWith("The soft update's 0.json is ignored: "),
                                                      HasSubstr(brokenFile))));
            EXPECT_EQ(rig.Level().LevelConfig.FieldConfig, "location1_field.json");
            const ModelsController& models = rig.Get<ModelsController>();
            EXPECT_THAT(models.RollsWithSeed.At(1), Contains(3));
            EXPECT_NE(models.GetRoundReward(2), nullptr);
            EXPECT_NE(std::dynamic_pointer_cast<const RoundRewardModel>(models.GetRoundReward(1))->Gold,
                      12345);
            EXPECT_NE(models.GetBattleBoss(0), nullptr);
            // Empty tables would mean that the shipped level came without some of its files.
            for (const std::size_t size :
                 {models.StartRewardModels.size(), models.ChangeStatsModels.size(),
                  models.BattleEnemyModels.size(), models.BattleMiniBossModels.size(),
                  models.EventModels.size(), models.HealEventModels.size(), models.MiniGameModels.size()}) {
                EXPECT_GT(size, 0u);
            }
            rig.Roll(1);
            rig.Seconds(3);
            // The hero has landed, and the cell found its content in the shipped tables.
            EXPECT_NE(rig.Board().Cells().At(rig.Board().CurrentCellID())->CellProperty(), nullptr);
            EXPECT_THAT(rig.Errors, SizeIs(1));
        }
    }
}

// Under a shipped level, an update's sound copy of one of its files is played, and one that is refused gives
// way to the shipped copy alone.
TEST(UpdatedLevels, AShippedLevelTakesEachOfTheUpdatesSoundFilesOnItsOwn) {
    LevelRig rig;
    const std::filesystem::path update = rig.Platform.DataPath() / "files" / "updates" / "1000000";
    Json laps = rig.ReadFile("location1_round_rewards.json");
    // The same mark as in the test above, but here the level file itself is the shipped one, so
    // the updated reward has to be used.
    laps.Find("RoundRewards")->Items().front().Set("Gold", 12345);
    engine::WriteFile(update / "location1_round_rewards.json", laps.Dump());
    // Parses but holds no boss. Only this file is refused, and the reward file beside it stays in
    // use.
    engine::WriteFile(update / "location1_bosses.json", R"({"Bosses": []})");
    rig.Get<ISoftUpdateController>().CheckFiles();
    rig.Start();

    EXPECT_THAT(rig.Errors, ElementsAre(StartsWith("The soft update's location1_bosses.json is ignored: ")));
    const ModelsController& models = rig.Get<ModelsController>();
    EXPECT_EQ(std::dynamic_pointer_cast<const RoundRewardModel>(models.GetRoundReward(1))->Gold, 12345);
    EXPECT_NE(models.GetBattleBoss(0), nullptr);
}

TEST(ChangeStatsModel, DescribesOnlyWhatItChanges) {
    auto model =
        engine::ParseJson<ChangeStatsModel>(R"({"Damage": 10, "Hp": 5, "Protection": -2.5, "Gold": 4})");
    // Gold is no stat and is missing here, and values that are 0 are left out. Damage gets a plus
    // sign and Hp does not.
    EXPECT_THAT(model.GetStatsStrings(), ElementsAre("+10%", "5%", "-2.5%"));
    EXPECT_EQ(model.ToString(), "Damage: 10 Protection: -2.5 Hp: 5 Gold: 4");
    EXPECT_THAT(model.GetStatsDictionary().Keys(), ElementsAre("Damage", "Hp", "Protection", "Gold"));
    // Damage, Hp and Protection are now below zero, but MaxHp is still 0, and 0 does not count as
    // negative. Once MaxHp is -1 the answer is true, even with Gold at 4.
    model.Damage = model.Hp = -1;
    EXPECT_FALSE(model.IsAllNegativeStats());
    model.MaxHp = -1;
    EXPECT_TRUE(model.IsAllNegativeStats());
}

// The longest way round stops on every cell of every lap, and a statistic may resolve the start cell as well.
TEST(ShippedLevels, EverySeedHasContentForTheLongestWayRound) {
    LevelRig rig;
    auto& models = rig.Get<ModelsController>();
    for (int location = 0; location < std::ssize(rig.User().GameData.LocationsData); ++location) {
        rig.Start(location);
        const int rounds = rig.Level().LevelConfig.Rounds;
        for (int seed = 0; seed < std::ssize(models.RollsWithSeed); ++seed) {
            SCOPED_TRACE(fmt::format("location {}, seed {}", location, seed));
            models.SetSeedModel(seed);
            // Forgets what the previous seed used up, so that each seed starts at the beginning of
            // its flow.
            models.PropertyTypeCount.clear();
            for (int round = 1; round <= rounds; ++round) {
                // Runs one past the last cell, and the remainder below turns that into cell 0. The
                // start cell is thus asked for twice in each lap, once as a stop and once for the
                // statistic.
                for (int cell = 0; cell <= std::ssize(rig.Board().Cells()); ++cell) {
                    EXPECT_NE(models.GetCellProperty(cell % rig.Board().Cells().size(), round).second,
                              nullptr);
                }
            }
        }
        EXPECT_EQ(models.GetBattleBoss(0)->PropertyType(), CellPropertyType::Boss);
        // Ends this level before the next location starts in the same rig.
        rig.Leave();
    }
    EXPECT_THAT(rig.Errors, IsEmpty());
}

}  // namespace
}  // namespace moraine::test
