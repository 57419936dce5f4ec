#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/game.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "foundation/config/i_configs_controller.hpp"
#include "foundation/config/system_model.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/level/models_controller.hpp"
#include "game/board/level/start_level_controller.hpp"
#include "game/progression/location_controller.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {
namespace {

using engine::Json;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// A returning player's game from its own data folder, which the soft update's files are written into first.
class HomeGame {
public:
    // A player at the given place, with that many location records.
    static void SetPlayer(MoraineUserData& user, int place, int records) {
        user.IsFirstStart = false;
        user.StatisticData.UserId = "12345678-0000-4000-8000-0000000000ff";
        user.CharacterData.BaseStatsData = {
            {StatName::Damage, 60}, {StatName::Health, 500}, {StatName::Protection, 15}};
        user.OpenTabsData.Tabs = {MetaTabs::Home};
        for (int index = 0; index < records; ++index) {
            user.GameData.LocationsData.push_back({.Index = index,
                                                   .CompletedWaves = index <= place ? 0 : -1,
                                                   .Quantity = 1,
                                                   .IsOpen = index <= place});
        }
        user.GameData.CurrentLocationIndex = user.GameData.MaxLocationIndex = place;
        user.GameData.LocationsRewards = {{.LocationIndex = 0}};
    }

    void Update(const std::string& file, const std::string& text) {
        engine::WriteFile(_folder.Path() / "files" / "updates" / "1000000" / file, text);
    }

    // Starts the game and waits for the home screen.
    void ComeHome(const MoraineUserData& user) {
        engine::WriteFile(_folder.Path() / "preferences.json",
                          R"({"AcceptPolicy": 1, "TutorialEnabled": 0})");
        engine::WriteFile(_folder.Path() / "files" / "state.json", user.Write().Dump());
        GameOptions options;
        options.DataFolder = _folder.Path();
        options.Seed = 1;
        _game.emplace(options);
        _driver.emplace(*_game);
        _driver->Until("PlayButton/Button");
    }

    // Taps PLAY and waits for the board.
    void Play() {
        _driver->Tap("PlayButton/Button");
        _driver->Until("DicePanel/RollButton");
    }

    template <class Service>
    Service& Get() {
        return _game->Services().Get<Service>();
    }
    MoraineUserData& User() { return *Get<MoraineUserController>().GetState(); }
    Driver& Drive() { return *_driver; }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : _log.Lines()) {
            // The statistics repeat every error line.
            if (line.Level == engine::LogLevel::Error &&
                !line.Text.starts_with("[StatisticErrorsController]")) {
                errors.push_back(line.Text);
            }
        }
        return errors;
    }

private:
    test::LogCapture _log;
    test::TemporaryFolder _folder;
    std::optional<Game> _game;
    std::optional<Driver> _driver;
};

// The shipped locations table, or a longer one whose last location stands in for those that it adds. Each
// location but the last has a chest.
std::string Locations(int count) {
    std::string locations;
    std::string chests;
    for (int index = 0; index < count; ++index) {
        const int drawn = std::min(index, 4) + 1;
        locations +=
            fmt::format(R"({}{{"Index": {}, "NameKey": "location{}_name", "ImageKey": "home_location{}",
            "BackgroundKey": "Background", "ResourceGroup": "location{}", "Quantity": 1}})",
                        index > 0 ? ", " : "", index, drawn, drawn, drawn);
        if (index + 1 < count) {
            chests += fmt::format(R"({}{{"LocationIndex": {}, "Reward": {{"id": "chest{}",
                "rewards": [{{"Type": "gold", "Value": 10}}]}}}})",
                                  index > 0 ? ", " : "", index, index);
        }
    }
    return fmt::format(R"({{"Locations": [{}], "LocationsRewards": [{}]}})", locations, chests);
}

// A level file on the fifth location's board.
constexpr const char* FifthLevel = R"({"LevelConfig": {"Rounds": 4, "ResourceGroup": "location5",
    "FieldName": "Field", "PlayerPinViewName": "PlayerPin", "EnemyChip": "EnemyChip",
    "MiniBossChip": "MiniBossChip", "BossChip": "BossChip", "ChangeStatsChip": "ChangeStatsChip",
    "EventChip": "EventChip", "EventHealChip": "EventHealChip", "MiniGameChip": "MiniGameChip",
    "StartChip": "StartChip", "FieldConfig": "location5_field.json",
    "RoundRewardsConfig": "location5_round_rewards.json", "StartRewardsConfig": "location5_start_rewards.json",
    "BattlesConfig": "location5_battles.json", "MiniBossesBattleConfig": "location5_mini_bosses.json",
    "BossesConfig": "location5_bosses.json", "MiniGamesConfig": "location5_mini_games.json",
    "ChangeStatsConfig": "change_stats.json", "EventsConfig": "events.json",
    "HealEventsConfig": "heal_events.json"}})";

// Whatever the tables, the level files and the save say, the home screen comes and PLAY starts a level: that
// of the last location up to the player's place that the tables and the level files have, or else of their
// first. The save's records and place stay as they were, so that the place counts again when the update
// comes back.
TEST(PlayFromHome, ThePlayerPlaysTheLastLocationThatTheTablesAndTheLevelFilesHave) {
    struct Case {
        const char* Name;
        int Locations;         // in the tables; 0 for the shipped five
        int ExtraLevels;       // level files beyond the five shipped
        int Place, Records;    // in the save
        int FirstIndex;        // the index in the save's first record
        int Played;            // the location whose level starts
        bool Win = false;      // the player wins a level at home before PLAY
        bool Refused = false;  // the extra level files break a rule, and have no shipped copy
    };
    const Case cases[] = {
        {"two locations for a player at the fifth", 2, 0, 4, 5, 0, 1},
        {"seven locations with level files for five", 7, 0, 4, 5, 0, 4, true},
        {"seven locations for a player at the sixth", 7, 0, 5, 7, 0, 4},
        {"the update gone, at the sixth", 0, 0, 5, 7, 0, 4},
        {"the update back, at the sixth", 7, 2, 5, 7, 0, 5},
        {"the update back with its levels refused, at the sixth", 7, 2, 5, 7, 0, 4, false, true},
        {"a record of index -1", 0, 0, 0, 5, -1, 0},
        {"a record of index 2^31 - 1", 0, 0, 0, 5, 2147483647, 0},
        {"a record of index -2^31", 0, 0, 0, 5, -2147483647 - 1, 0},
        {"a record of index -1 at the third", 0, 0, 2, 5, -1, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        HomeGame game;
        MoraineUserData player;
        HomeGame::SetPlayer(player, test.Place, test.Records);
        player.GameData.LocationsData.front().Index = test.FirstIndex;
        if (test.Locations > 0) {
            game.Update("locations.json", Locations(test.Locations));
        }
        for (int extra = 5; extra < 5 + test.ExtraLevels; ++extra) {
            std::string level = FifthLevel;
            if (test.Refused) {
                level.replace(level.find("\"Rounds\": 4"), 12, "\"Rounds\": 0");
            }
            game.Update(fmt::format("{}.json", extra), level);
        }
        game.ComeHome(player);
        if (test.Win) {
            game.Get<LocationController>().NextLocation();
        }
        game.Play();

        EXPECT_EQ(game.Get<StartLevelController>().LoadedLevel(), fmt::format("{}.json", test.Played));
        EXPECT_FALSE(game.Get<ModelsController>().RollsWithSeed.empty());
        const UserGameData& saved = game.User().GameData;
        EXPECT_EQ(saved.CurrentLocationIndex, test.Place);
        EXPECT_EQ(saved.MaxLocationIndex, test.Place);
        ASSERT_GE(saved.LocationsData.size(), player.GameData.LocationsData.size());
        for (std::size_t record = 0; record < player.GameData.LocationsData.size(); ++record) {
            EXPECT_EQ(saved.LocationsData[record].Index, player.GameData.LocationsData[record].Index);
            EXPECT_EQ(saved.LocationsData[record].CompletedWaves,
                      player.GameData.LocationsData[record].CompletedWaves);
        }
        EXPECT_EQ(saved.LocationsRewards.size(), 1u);
        if (test.Refused) {
            EXPECT_THAT(game.Errors(), AllOf(testing::Not(IsEmpty()), Each(HasSubstr("5.json"))));
        } else {
            EXPECT_THAT(game.Errors(), IsEmpty());
        }
    }
}

// A returning player whose update's level names a field file of its own that is refused plays the shipped
// level, at the first PLAY and at the next.
TEST(PlayFromHome, ARefusedFileOfAnUpdatesLevelGivesWayToTheShippedLevel) {
    HomeGame game;
    MoraineUserData player;
    HomeGame::SetPlayer(player, 0, 5);
    game.ComeHome(player);
    auto& resources = game.Get<IResourceManager>();
    const auto shipped = [&](const std::string& name) {
        const auto reading = resources.GetBuiltInLevelDataAsync(name);
        game.Drive().Frames(2);
        return Json::Parse(reading.Result().value());
    };
    Json level = shipped("0.json");
    level.Find("LevelConfig")->Set("FieldConfig", "MyField.json");
    Json field = shipped("location1_field.json");
    field.Find("Seeds")->Items().front().Find("DiceRolls")->Items().front() = Json(7);
    game.Update("0.json", level.Dump());
    game.Update("MyField.json", field.Dump());
    game.Get<ISoftUpdateController>().CheckFiles();

    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE(play);
        game.Play();
        EXPECT_EQ(game.User().MoraineLevelData()->LevelConfig.FieldConfig, "location1_field.json");
        EXPECT_FALSE(game.Get<ModelsController>().RollsWithSeed.empty());
        EXPECT_THAT(game.Errors(),
                    AllOf(SizeIs(play), Each(AllOf(StartsWith("The soft update's 0.json is ignored: "),
                                                   HasSubstr("MyField.json")))));
        game.Get<ISceneManager>().SwitchScene(Scene::Meta);
        game.Drive().Until("PlayButton/Button");
    }
}

// A file of the game's own that cannot be read when it is first needed, for the home screen or at PLAY, ends
// the game with the message that names it: never a level without its board, die, boss or content.
TEST(PlayFromHome, AShippedFileThatCannotBeReadEndsTheGameWithItsName) {
    struct Case {
        const char* File;  // its group's folder and its name
        bool AtHome;       // read for the home screen already, or only at PLAY
    };
    const Case cases[] = {
        {"location2/Boss.template.json", true},
        {"fields/FieldBase.template.json", false},
        {"fields/atlas.json", false},
        {"fields/die_base.skeleton.json", false},
        {"fields/chip_event.skeleton.json", false},
        {"levels/location2_field.json", false},
        {"levels/location2_bosses.json", false},
        {"levels/events.json", false},
        {"core_enemies/MoraineEnemy.template.json", false},
        {"core_enemies/mimic.skeleton.json", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.File);
        const std::string file = fmt::format("/groups/{}", test.File);
        const engine::FileFaults faults([&](engine::FileCall call, const std::filesystem::path& path) {
            return call == engine::FileCall::Open && path.string().ends_with(file) ? EIO : 0;
        });
        HomeGame game;
        MoraineUserData player;
        HomeGame::SetPlayer(player, 1, 5);
        const std::string message =
            test.AtHome ? "The game cannot start, so it stops" : "The game cannot go on, so it stops";
        EXPECT_THAT(
            [&] {
                game.ComeHome(player);
                game.Play();
            },
            testing::ThrowsMessage<std::runtime_error>(AllOf(StartsWith(message), HasSubstr(file))));
        EXPECT_THAT(game.Errors(), testing::Contains(AllOf(StartsWith(message), HasSubstr(file))));
    }
}

}  // namespace
}  // namespace moraine
