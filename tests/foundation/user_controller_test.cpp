#include <atomic>

#include <gmock/gmock.h>

#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "online/soft_update/soft_update_controller.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/user_world.hpp"

namespace moraine {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using engine::WriteStep;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) {
        keys.push_back(key);
    }
    return keys;
}

class Save : public testing::Test {
protected:
    test::UserWorld& Restart() {
        Game.reset();
        Game.emplace(Device);
        Game->Load();
        return *Game;
    }

    // The test's mark on the user.
    int& Mark() { return Game->User().MaxCompletedLevel; }

    void SaveMark(int mark) {
        Mark() = mark;
        const engine::Task<> saved = Game->Users().SaveUserData();
        Game->Frames(3);
        EXPECT_EQ(saved.Status(), engine::TaskStatus::Succeeded);
    }

    void CountWrites() {
        Game->Users().StateFile().Observer = [this](WriteStep step, const fs::path&) {
            Writes += step == WriteStep::Write;
        };
    }

    Json Stored() const { return Json::Parse(engine::ReadFile(Path)); }

    std::shared_ptr<test::RecordingPlatform> Device = std::make_shared<test::RecordingPlatform>();
    const fs::path Path = Device->FilesPath() / "state.json";
    std::atomic<int> Writes = 0;
    test::LogCapture Log;
    std::optional<test::UserWorld> Game;
};

TEST_F(Save, ANewUserIsWrittenOnlyOnRequestAndComesBack) {
    const StatisticData first = Restart().User().StatisticData;
    EXPECT_NE(first.UserId, first.deviceId);
    EXPECT_EQ(first.installVersion, 1000000);
    Game->World.Shutdown();
    EXPECT_FALSE(exists(Path));

    Restart().User().StatisticData.UserId = "00000000-0000-4000-8000-0000000000ab";
    Game->User().UserCurrencyData.Add(CurrencyData(250));
    Game->User().SetCurrentLanguage("Japanese");
    Game->Frames(3);
    const Json written = Stored();
    EXPECT_EQ(Restart().User().Write(), written);
    EXPECT_EQ(Game->User().CurrentLanguage(), "Japanese");
    EXPECT_EQ(Game->User().UserCurrencyData.GetValue(CurrencyData::Types::Hard), 250);
}

TEST_F(Save, HasExactlyItsKeysAndForm) {
    const auto level = std::make_shared<MoraineLevelData>();
    level->LevelConfig.Rounds = 3;
    Restart().User().LevelData = level;
    SaveMark(1);

    const Json state = Stored();
    EXPECT_THAT(
        KeysOf(state),
        UnorderedElementsAre("IsFirstStart", "UserCurrencyData", "LanguagesData", "userTimeOffset",
                             "tempUserTimeOffset", "ExpansionsData", "GameData", "Version", "StateValidated",
                             "StateNeedValidate", "StatisticData", "IsActiveMusic", "IsActiveSFX", "BankData",
                             "CompletedTutorials", "CurrentLanguage", "IsActiveVibration", "CharacterData",
                             "OpenTabsData", "UpgradesData", "MaxCompletedLevel", "SpeedMultiplier",
                             "IsSurveyCompleted", "SavedRun", "DiceData", "MoraineLevelData"));
    EXPECT_EQ(state.At("UserCurrencyData").At("Currencies").Dump(), R"({"Hard":{"type":1,"Value":0}})");
    EXPECT_EQ(state.At("GameData").At("CompletedWavesSum"), 0);
    EXPECT_EQ(state.At("UpgradesData").At("HpLevel"), 1);
    EXPECT_EQ(state.At("CharacterData").At("BaseStatsData").At("CritChance").Dump(), "0.1");
    EXPECT_EQ(state.At("CharacterData").Members().size(), 20u);
    EXPECT_EQ(state.At("StatisticData").Members().size(), 23u);
    EXPECT_TRUE(state.At("CurrentLanguage").IsNull());
    EXPECT_THAT(KeysOf(state.At("MoraineLevelData")), ElementsAre("LevelConfig"));
    EXPECT_EQ(Restart().User().MoraineLevelData()->LevelConfig.Rounds, 3);
}

TEST_F(Save, RequestsFoldUntilTheSnapshotAndGetOneMoreWriteAfterIt) {
    Restart();
    CountWrites();
    Game->Users().SaveUserData();
    SaveMark(1);
    EXPECT_EQ(Writes, 1);

    Game->Users().SaveUserData(true, false);
    Game->Users().SaveUserData().Cancel();
    SaveMark(2);
    EXPECT_EQ(Writes, 3);
    EXPECT_EQ(Stored().At("MaxCompletedLevel"), 2);
}

TEST_F(Save, SurvivesAFailureAtEveryStepOfAWrite) {
    for (const WriteStep failing :
         {WriteStep::Write, WriteStep::Sync, WriteStep::Verify, WriteStep::Rename, WriteStep::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        Restart();
        SaveMark(1);
        const int errorsBefore = Log.Count("was not written");
        Writes = 0;
        Game->Users().StateFile().Observer = [this, failing](WriteStep step, const fs::path& temporary) {
            Writes += step == WriteStep::Write;
            if (step != failing) {
                return;
            }
            if (step != WriteStep::Verify) {
                throw std::runtime_error("the disk is full");
            }
            fs::resize_file(temporary, 10);
        };
        SaveMark(2);
        EXPECT_EQ(Writes, SaveFile::WriteAttempts);
        EXPECT_EQ(Log.Count("was not written"), errorsBefore + 1);
        EXPECT_EQ(Stored().At("MaxCompletedLevel"), failing == WriteStep::SyncFolder ? 2 : 1);

        CountWrites();
        SaveMark(3);
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 3);
    }
}

TEST_F(Save, ShutdownFinishesARequestedSave) {
    Restart().Users().SaveUserData(true, false);
    Mark() = 4;
    Game->Users().SaveUserData();
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 4);
}

TEST_F(Save, AnUnusableSaveIsMovedAsideAndNoEarlierOneIsReplaced) {
    Restart();
    SaveMark(1);
    std::vector<std::string> broken{"", "{\"Version\": 1", "[]"};
    for (const char* key : {"LanguagesData", "StatisticData", "ExpansionsData", "UserCurrencyData",
                            "CharacterData", "OpenTabsData"}) {
        Json state = Stored();
        state.Set(key, nullptr);
        broken.push_back(state.Dump());
    }
    for (const std::string& text : broken) {
        engine::WriteFile(Path, text);
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 0) << text;
        SaveMark(1);
    }

    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(Device->FilesPath())) {
        if (entry.path().filename().string().starts_with("state.json.bad")) {
            kept.push_back(engine::ReadFile(entry));
        }
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(broken));
}

TEST_F(Save, AnOlderSaveDropsTheSoftUpdateAndKeepsItsVersion) {
    Restart().User().Version = 5;
    SaveMark(1);
    SoftUpdateController::SetSoftUpdateVersion(Device->Prefs(), 7);
    EXPECT_TRUE(Restart().User().StateNeedValidate);
    EXPECT_EQ(Game->User().Version, 5);
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(Device->Prefs()), 0);
}

TEST_F(Save, ClearStateStaysInsideItsFolder) {
    Restart();
    SaveMark(1);
    const fs::path outside = Device->DataPath() / "outside";
    engine::WriteFile(outside / "keep", "x");
    engine::WriteFile(Device->FilesPath() / "updates" / "keep", "x");
    fs::create_symlink(outside / "keep", Device->FilesPath() / "link");
    fs::remove_all(Device->FilesPath() / "languages");
    fs::create_directory_symlink(outside, Device->FilesPath() / "languages");
    Device->Prefs().SetInt("AcceptPolicy", 1);

    Game->Users().ClearState();
    EXPECT_FALSE(exists(Path));
    EXPECT_FALSE(Device->Prefs().HasKey("AcceptPolicy"));
    EXPECT_TRUE(exists(outside / "keep"));
    EXPECT_TRUE(exists(Device->FilesPath() / "updates" / "keep"));
}

TEST_F(Save, ResetLeavesTheOldTreeToThoseWhoHoldIt) {
    const MoraineUserData& old = Restart().User();
    Mark() = 9;
    EXPECT_TRUE(Game->Users().Reset());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(old.MaxCompletedLevel, 9);
}

}  // namespace

}  // namespace moraine
