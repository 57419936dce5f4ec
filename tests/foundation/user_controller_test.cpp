/*
 * Starts the game again and again over one device folder and checks what becomes of the user's
 * save when files are damaged, calls fail or another version wrote it. Restart ends the running
 * world and loads a new one from the same files, SaveMark puts a number on the user and writes it,
 * and Store and the file faults do the harm in between. The save has a second copy that serves
 * when the first is unusable, and what cannot be used is kept under a name with ".bad". Ending a
 * world may write a pending save, so the order of ending, damaging and restarting matters.
 */
#include <atomic>
#include <ranges>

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
using engine::FileCall;
using engine::Json;
using engine::WriteStep;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Every object in the document, at any depth, as "Key.Key".
void ObjectPaths(const Json& json, const std::string& path, std::vector<std::string>& paths) {
    for (const auto& [key, value] : json.Members()) {
        // Lists are not entered, so objects inside them get no path. A parent comes before its
        // children.
        if (value.IsObject()) {
            const std::string here = path.empty() ? key : path + "." + key;
            paths.push_back(here);
            ObjectPaths(value, here, paths);
        }
    }
}

// Gives the value inside the document itself, so assigning to it changes the document. Each part
// of the path must exist, as the pointer is followed without a check.
Json& AtPath(Json& json, std::string_view path) {
    Json* at = &json;
    for (const auto part : std::views::split(path, '.')) {
        at = at->Find(std::string_view(part.begin(), part.end()));
    }
    return *at;
}

std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) {
        keys.push_back(key);
    }
    return keys;
}

class Save : public testing::Test {
protected:
    // Ending the old world first lets it finish a save that was asked for, so the new one reads
    // it. References to the old user are dead afterwards.
    test::UserWorld& Restart() {
        Game.reset();
        Game.emplace(Device);
        Game->Load();
        return *Game;
    }

    // The test's mark on the user.
    int& Mark() { return Game->User().MaxCompletedLevel; }

    // The mark is a plain field and asks for no save by itself. Three frames are enough for the
    // write to end. The task succeeds even if the disk refused the save, so tests of failures look
    // at the files, the log or Unsaved instead.
    void SaveMark(int mark) {
        Mark() = mark;
        const engine::Task<> saved = Game->Users().SaveUserData();
        Game->Frames(3);
        EXPECT_EQ(saved.Status(), engine::TaskStatus::Succeeded);
    }

    void CountWrites() {
        // This replaces an observer that was set before, which is also how a test ends the
        // failures it arranged. The second copy's writes are not counted.
        Game->Users().StateFile().Observer = [this](WriteStep step, const fs::path&) {
            Writes += step == WriteStep::Write;
        };
    }

    Json Stored() const { return Json::Parse(engine::ReadFile(Path)); }

    // The save as the test damages it: in both files unless only the first is meant.
    void Store(const std::string& text, bool bothFiles = true) {
        // Call this after Game.reset() if the running game may still have something to save, or
        // its end could write over the damage.
        engine::WriteFile(Path, text);
        if (bothFiles) {
            engine::WriteFile(Backup, text);
        }
    }

    // The contents of what was put aside, of either file.
    std::vector<std::string> KeptAside() const {
        // The order of a folder's entries is not specified, so the results are compared without
        // regard to it.
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(Device->FilesPath())) {
            if (entry.path().filename().string().find(".bad") != std::string::npos) {
                kept.push_back(engine::ReadFile(entry));
            }
        }
        return kept;
    }

    std::shared_ptr<test::RecordingPlatform> Device = std::make_shared<test::RecordingPlatform>();
    // Path and Backup are made from Device and must stay below it. The folder belongs to Device,
    // which the worlds share, and so it outlives each of them.
    const fs::path Path = Device->FilesPath() / "state.json";
    const fs::path Backup = Device->FilesPath() / "state.json.backup";
    std::atomic<int> Writes = 0;
    test::LogCapture Log;
    // Declared last so that it is destroyed first: its end may still write and log, and the
    // observer then uses Writes and Log.
    std::optional<test::UserWorld> Game;
};

TEST_F(Save, ANewUserIsWrittenOnlyOnRequestAndComesBack) {
    const StatisticData first = Restart().User().StatisticData;
    EXPECT_NE(first.UserId, first.deviceId);
    EXPECT_EQ(first.installVersion, 1000000);
    // Even an orderly end writes nothing if no save was asked for.
    Game->World.Shutdown();
    EXPECT_FALSE(exists(Path));

    Restart().User().StatisticData.UserId = "00000000-0000-4000-8000-0000000000ab";
    Game->User().UserCurrencyData.Add(CurrencyData(250));
    Game->User().SetCurrentLanguage("Japanese");
    // SaveUserData is not called here. The changes just made are enough to bring about a write.
    Game->Frames(3);
    const Json written = Stored();
    // The whole tree is compared, so a field that is written but not read back is noticed without
    // being named here.
    EXPECT_EQ(Restart().User().Write(), written);
    EXPECT_EQ(Game->User().CurrentLanguage(), "Japanese");
    EXPECT_EQ(Game->User().UserCurrencyData.GetValue(CurrencyData::Types::Hard), 250);
}

TEST_F(Save, HasExactlyItsKeysAndForm) {
    const auto level = std::make_shared<MoraineLevelData>();
    level->LevelConfig.Rounds = 3;
    // MoraineLevelData is in the list of keys because a level is given here. The list is exact in
    // both directions: a key that is added, dropped or renamed fails the test, since stored saves
    // depend on these names.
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
    // Compared as text because a float that was widened to a double would be written as
    // 0.10000000149011612.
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
    // Both requests come before the snapshot of the first write, so one write serves them.
    Game->Users().SaveUserData();
    SaveMark(1);
    EXPECT_EQ(Writes, 1);

    // This request takes its snapshot before the two that follow, which share one further write: 1
    // + 1 + 1 = 3. Cancelling a task must not drop the write that another request waits for, and
    // the last write holds the 2.
    Game->Users().SaveUserData(true, false);
    Game->Users().SaveUserData().Cancel();
    SaveMark(2);
    EXPECT_EQ(Writes, 3);
    EXPECT_EQ(Stored().At("MaxCompletedLevel"), 2);
}

TEST_F(Save, SurvivesAFailureAtEveryStepOfAWrite) {
    // SyncFolder has to stay last. The log is kept over all the passes, and the warning about a
    // power cut is expected to be absent until that step fails.
    for (const WriteStep failing :
         {WriteStep::Write, WriteStep::Sync, WriteStep::Verify, WriteStep::Rename, WriteStep::SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        Restart();
        SaveMark(1);
        // Counted anew in each pass, as earlier passes have left their own errors in the log.
        const int errorsBefore = Log.Count("was not written");
        Writes = 0;
        Game->Users().StateFile().Observer = [this, failing](WriteStep step, const fs::path& temporary) {
            Writes += step == WriteStep::Write;
            if (step != failing) {
                return;
            }
            // The other steps fail by throwing. For Verify the temporary file is cut to 10 bytes
            // instead, so the writer has to find the damage itself.
            if (step != WriteStep::Verify) {
                throw std::runtime_error("the disk is full");
            }
            fs::resize_file(temporary, 10);
        };
        SaveMark(2);
        // Once renamed, the save is in place: it is not written again, and its second copy follows it.
        const bool inPlace = failing == WriteStep::SyncFolder;
        // A failure before the rename leaves the old save in place, so all the attempts are used
        // up and both files still hold 1.
        EXPECT_EQ(Writes, inPlace ? 1 : SaveFile::WriteAttempts);
        EXPECT_EQ(Log.Count("was not written"), errorsBefore + (inPlace ? 0 : 1));
        EXPECT_EQ(Log.Count("The save was written, but a power cut may still undo it"), inPlace ? 1 : 0);
        EXPECT_EQ(Stored().At("MaxCompletedLevel"), inPlace ? 2 : 1);
        EXPECT_EQ(Json::Parse(engine::ReadFile(Backup)).At("MaxCompletedLevel"), inPlace ? 2 : 1);
        EXPECT_EQ(Game->Users().Unsaved(), !inPlace);

        // Takes the failing observer away, so that the next save succeeds and the pass ends with
        // nothing unsaved.
        CountWrites();
        SaveMark(3);
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 3);
    }
}

TEST_F(Save, ASaveThatIsGivenUpIsToldAndTriedAgain) {
    Restart();
    SaveMark(1);
    int told = 0;
    const engine::Scope listener;
    Game->Users().SaveFailed.Subscribe(listener, [&told] { ++told; });
    bool diskFull = true;
    Game->Users().StateFile().Observer = [&diskFull](WriteStep, const fs::path&) {
        if (diskFull) {
            throw std::runtime_error("the disk is full");
        }
    };
    SaveMark(2);
    // The listener hears of the save that was given up once, and not of each attempt.
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Stored().At("MaxCompletedLevel"), 1);

    // With no other request, the end of the game tries again.
    diskFull = false;
    // Restart ends the old world first. Its last attempt now finds room on the disk, and the new
    // world reads the 2.
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 2);
    EXPECT_FALSE(Game->Users().Unsaved());
}

TEST_F(Save, ShutdownFinishesARequestedSave) {
    Restart().Users().SaveUserData(true, false);
    // No frame runs between the requests and the end. The first snapshot may lack this mark, so
    // the end has to finish the second request as well.
    Mark() = 4;
    Game->Users().SaveUserData();
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 4);
}

TEST_F(Save, AnUnusableSaveIsMovedAsideAndNoEarlierOneIsReplaced) {
    Restart();
    SaveMark(1);
    const std::vector<std::string> broken{"", "{\"Version\": 1", "[]", "7"};
    for (const std::string& text : broken) {
        // With both files damaged there is nothing to fall back on and a new user starts with the
        // mark 0. Saving again gives the next pass two whole files to damage.
        Store(text);
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 0) << text;
        SaveMark(1);
    }

    // Each text is expected twice, once from either file, and eight files in all show that names
    // already taken are not used again.
    std::vector<std::string> twice;
    for (const std::string& text : broken) {
        twice.insert(twice.end(), 2, text);
    }
    EXPECT_THAT(KeptAside(), testing::UnorderedElementsAreArray(twice));
}

TEST_F(Save, ADamagedSaveGivesWayToItsSecondCopy) {
    Restart();
    SaveMark(6);
    EXPECT_EQ(engine::ReadFile(Backup), engine::ReadFile(Path));
    // These two read as JSON but do not fit: a number that is text and a record that is null.
    // While a whole second copy exists, it is preferred to a save with even one such value.
    Json misfit = Stored();
    misfit.Set("MaxCompletedLevel", "x");
    Json lacking = Stored();
    lacking.Set("StatisticData", nullptr);
    const std::vector<std::string> damaged{"", "{\"Version\": 1", "[]", lacking.Dump(), misfit.Dump()};
    for (const std::string& text : damaged) {
        Game.reset();
        Store(text, false);
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 6) << text;
        // The damaged file was moved, not copied, and loading alone writes no new one. The second
        // copy is left untouched for the next pass.
        EXPECT_FALSE(exists(Path)) << text;
    }
    // Nothing is written until a save is asked for, so the second copy serves again.
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 6);
    // Five damaged texts and the extra start make 6. Only the first three count as damaged; the
    // last two can be read and are refused for their values.
    EXPECT_EQ(Log.Count("The save is read from its second copy"), 6);
    EXPECT_EQ(Log.Count("is damaged"), 3);
    EXPECT_THAT(KeptAside(), testing::UnorderedElementsAreArray(damaged));
}

// What reads, but is not a save as the game writes one, beside a whole second copy.
TEST_F(Save, ASaveOfSomethingElseGivesWayToItsSecondCopy) {
    Restart();
    SaveMark(6);
    const std::string userId = Game->User().StatisticData.UserId;
    const Json good = Stored();
    Json prefixed = Json::MakeObject();
    Json misspelt = Json::MakeObject();
    for (const auto& [key, value] : good.Members()) {
        // One save has all its keys changed and the other only GameData, so a single missing key
        // has to be enough to refuse a save.
        prefixed.Set("x" + key, value);
        misspelt.Set(key == "GameData" ? "GameDta" : key, value);
    }
    std::string appended = good.Dump();
    // The text ends in "}", so this puts a second GameData just before it. A parser that silently
    // kept one of the two would lose the other.
    appended.insert(appended.size() - 1, R"(,"GameData":{})");
    std::string nestedTwice = good.Dump();
    // The searched text is 17 characters long, so the extra key lands right behind the opening
    // brace, and AttackType is then given twice inside a nested record.
    nestedTwice.insert(nestedTwice.find(R"("CharacterData":{)") + 17, R"("AttackType":1,)");
    const std::vector<std::string> odd{R"({"name": "not a save", "list": [1, 2, 3]})", prefixed.Dump(),
                                       misspelt.Dump(), appended, nestedTwice};
    for (const std::string& text : odd) {
        Game.reset();
        Store(text, false);
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 6) << text;
        EXPECT_EQ(Game->User().StatisticData.UserId, userId) << text;
        EXPECT_FALSE(exists(Path)) << text;
    }
    // The first text and the one with prefixed keys lack Version; the misspelt one has it and
    // lacks GameData.
    EXPECT_EQ(Log.Count("it has no Version, so it is no save of this game"), 2);
    EXPECT_EQ(Log.Count("it has no GameData, so it is no save of this game"), 1);
    EXPECT_EQ(Log.Count(R"(the key "GameData" is given twice)"), 1);
    EXPECT_EQ(Log.Count(R"(the key "AttackType" is given twice)"), 1);
    // The identifiers come from the second copy, so none had to be made anew.
    EXPECT_EQ(Log.Count("lost an identifier"), 0);
    EXPECT_THAT(KeptAside(), testing::UnorderedElementsAreArray(odd));
}

// Nothing that a later version stored is lost by playing this one: what it does not know is written back.
TEST_F(Save, WhatALaterVersionWroteOutlivesPlay) {
    Restart();
    SaveMark(2);
    Json later = Stored();
    later.Set("Version", 2000000);
    later.Set("FutureRecord", Json::Parse(R"({"Gems": 5000})"));
    AtPath(later, "CharacterData").Set("FutureStat", 7);
    // Unknown keys are kept inside the entries of a list too, not only in records that are reached
    // by name.
    AtPath(later, "GameData").Find("LocationsData")->Items().at(0).Set("FutureMark", "x");
    // A currency that this version has no type for, beside the gold that it has.
    Json& currencies = AtPath(later, "UserCurrencyData.Currencies");
    currencies.Set("Hard", Json::Parse(R"({"type": 1, "Value": 777})"));
    currencies.Set("Gems", Json::Parse(R"({"type": 7, "Value": 5000})"));
    // The known key is left only in another case. It must be read as the same value, written under
    // its proper name and not be kept as an unknown key beside it.
    later.Erase("MaxCompletedLevel");
    later.Set("maxCompletedLevel", 2);  // known, in another case
    Game.reset();
    Store(later.Dump());

    EXPECT_EQ(Restart().User().Version, 2000000);
    EXPECT_EQ(Mark(), 2);
    // The second pass works on a save that this version has already written and read again, which
    // shows that the unknown keys survive more than one round.
    for (const int mark : {3, 4}) {
        SaveMark(mark);
        for (const fs::path& file : {Path, Backup}) {
            SCOPED_TRACE(file.filename().string());
            const Json state = Json::Parse(engine::ReadFile(file));
            EXPECT_EQ(state.At("FutureRecord"), later.At("FutureRecord"));
            EXPECT_EQ(state.At("CharacterData").At("FutureStat"), 7);
            EXPECT_EQ(state.At("GameData").At("LocationsData").Items().at(0).At("FutureMark"), "x");
            EXPECT_EQ(state.At("UserCurrencyData").At("Currencies"), currencies);
            // The version is not lowered to this game's own, so the later game still knows the
            // save as its own.
            EXPECT_EQ(state.At("Version"), 2000000);
            EXPECT_EQ(state.At("MaxCompletedLevel"), mark);
            EXPECT_EQ(state.Find("maxCompletedLevel"), nullptr);
        }
        Restart();
    }
    // Unknown keys are no damage: nothing was put aside.
    EXPECT_THAT(KeptAside(), testing::IsEmpty());
}

TEST_F(Save, TheSecondCopyIsTheLastSaveThatWasWritten) {
    Restart();
    SaveMark(6);
    {
        // The fault lasts as long as this object. The function gives the error for a call, or 0 to
        // let it through. The name is matched by its beginning, so a temporary file of the copy
        // would fail as well.
        const engine::FileFaults faults([this](FileCall made, const fs::path& path) {
            return made == FileCall::Open && path.parent_path() == Path.parent_path() &&
                           path.filename().string().starts_with("state.json.backup")
                       ? ENOSPC
                       : 0;
        });
        SaveMark(7);
    }
    EXPECT_EQ(Log.Count("The save was written, but not its second copy"), 1);
    EXPECT_EQ(Stored().At("MaxCompletedLevel"), 7);
    Game.reset();
    // The second copy missed the 7, so what comes back is the 6 written before it.
    Store("{", false);
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 6);

    // A save that is not written leaves the second copy alone too.
    Game->Users().StateFile().Observer = [](WriteStep, const fs::path&) { throw std::runtime_error("full"); };
    // The start has moved the damaged file away and this save fails, so there is no first file.
    // Were the second copy written regardless of that, it would now hold 8.
    SaveMark(8);
    EXPECT_FALSE(exists(Path));
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 6);
}

TEST_F(Save, AValueThatDoesNotFitKeepsItsDefaultAndTheRestOfTheSave) {
    Restart().User().UserCurrencyData.Add(CurrencyData(250));
    Game->User().UpgradesData.HpLevel = 3;
    Game->User().UpgradesData.AttackLevel = 2;
    SaveMark(4);
    const std::string userId = Game->User().StatisticData.UserId;
    const Json good = Stored();

    std::vector<std::string> misfits;
    // None of these may be converted: 3.5 is not rounded and true does not become 1.
    for (const char* value : {R"("x")", "3.5", "true", "[1]", "{}"}) {
        Json state = good;
        state.Set("MaxCompletedLevel", Json::Parse(value));
        state.Find("UpgradesData")->Set("HpLevel", Json::Parse(value));
        misfits.push_back(state.Dump());
        Game.reset();
        // Both files get the same misfit, so no whole copy is left, and the start has to keep what
        // can be read.
        Store(misfits.back());

        MoraineUserData& user = Restart().User();
        EXPECT_EQ(user.MaxCompletedLevel, 0) << value;
        EXPECT_EQ(user.UpgradesData.HpLevel, 1) << value;
        EXPECT_EQ(user.UpgradesData.AttackLevel, 2) << value;
        EXPECT_EQ(user.UserCurrencyData.GetValue(CurrencyData::Types::Hard), 250) << value;
        EXPECT_EQ(user.StatisticData.UserId, userId) << value;
        // The first file stays where it is, byte for byte, because it is still the save in use,
        // and only a copy is put aside. The second file is moved, hence the two wordings in the
        // log.
        EXPECT_EQ(engine::ReadFile(Path), misfits.back()) << value;
    }
    EXPECT_EQ(Log.Count("state.json: MaxCompletedLevel: expected a whole number"), 5);
    EXPECT_EQ(Log.Count("state.json: UpgradesData.HpLevel: expected a whole number"), 5);
    EXPECT_EQ(Log.Count("; a copy of it is kept as state.json.bad"), 5);
    EXPECT_EQ(Log.Count("; it is kept as state.json.backup.bad"), 5);
    std::vector<std::string> twice;
    for (const std::string& text : misfits) {
        twice.insert(twice.end(), 2, text);
    }
    // Five values in two files make ten files put aside.
    EXPECT_THAT(KeptAside(), testing::UnorderedElementsAreArray(twice));
}

// Each record of the save, at any depth, in turn of the wrong type: it reads as a new user's, and the rest
// of the save stays as it was.
TEST_F(Save, ARecordThatDoesNotFitKeepsANewUsersValuesAndTheRestOfTheSave) {
    Restart();
    // These two calls fill in the values of a new user from the tables alone, which gives
    // something fixed to compare with.
    ASSERT_TRUE(Game->Users().Reset());
    Game->Users().OnModelLoaded(Game->Model());
    Json newUser = Game->User().Write();  // before the identifiers that a new user is given

    Restart().User().UserCurrencyData.Add(CurrencyData(250));
    Game->User().UpgradesData.HpLevel = 3;
    Game->User().CharacterData.BaseStatsData.Set(StatName::Damage, 75);
    Game->User().CompletedTutorials = {"first_roll"};
    SaveMark(4);
    const Json good = Stored();
    // Read from the written save and not from the running user, so that it has passed through the
    // same loading as the results below.
    const Json loadedGood = Restart().User().Write();
    std::vector<std::string> records;
    ObjectPaths(good, "", records);
    // Guards against a loop that checks next to nothing because the paths were not found.
    EXPECT_GE(records.size(), 20u);

    for (const std::string& record : records) {
        for (const char* value : {R"("x")", "3.5", "true", "[1]", "null", "7"}) {
            SCOPED_TRACE(record + " = " + value);
            Json state = good;
            AtPath(state, record) = Json::Parse(value);
            Game.reset();
            Store(state.Dump());
            const std::string misfit = fmt::format("state.json: {}: expected", record);
            // The log is kept over all the passes, so only an increase shows that this start
            // reported the misfit.
            const int misfitsBefore = Log.Count(misfit);
            Json loaded = Restart().User().Write();
            EXPECT_FALSE(Game->User().StatisticData.UserId.empty());
            EXPECT_GT(Log.Count(misfit), misfitsBefore);

            Json expected = loadedGood;
            // The whole expectation: the loaded good save with this one record taken from a new
            // user. A record that dragged a neighbour along would show in the comparison.
            AtPath(expected, record) = AtPath(newUser, record);
            // New identifiers differ at each start, so they are blanked on both sides. That they
            // are not empty was checked before.
            if (record.starts_with("StatisticData")) {  // lost identifiers are made anew
                for (Json* user : {&loaded, &expected}) {
                    AtPath(*user, "StatisticData").Set("UserId", "");
                    AtPath(*user, "StatisticData").Set("deviceId", "");
                }
            }
            EXPECT_EQ(loaded.Dump(), expected.Dump());
        }
    }
}

// So that every fight and screen has only the members to deal with.
TEST_F(Save, AnEnumerationNumberThatNamesNothingKeepsItsDefault) {
    Restart();
    SaveMark(2);
    const Json good = Stored();
    // Numbers around the members and at the edges of 32 bits. 2147483648 is one more than the
    // largest int, so a narrowing read would turn it into another number instead of refusing it.
    for (const char* value : {"-1", "0", "99", "2147483648", "-2147483648", "2147483647", R"("-1")", "1.5"}) {
        SCOPED_TRACE(value);
        Json state = good;
        AtPath(state, "CharacterData").Set("AttackType", Json::Parse(value));
        AtPath(state, "CharacterData").Set("ProjectileType", Json::Parse(value));
        AtPath(state, "OpenTabsData").Set("Tabs", Json::Array{Json::Parse(value)});
        Game.reset();
        Store(state.Dump());
        MoraineUserData& user = Restart().User();
        EXPECT_EQ(user.CharacterData.AttackType, AttackType::Melee);
        EXPECT_EQ(user.CharacterData.ProjectileType, ProjectileType::Default);
        // The list loses its only entry and goes back to the default tab, so it is not left empty.
        EXPECT_THAT(user.OpenTabsData.Tabs, ElementsAre(MetaTabs::Home));
        EXPECT_EQ(Mark(), 2);
    }
    // One report for each of the eight values, though both files hold the misfit.
    EXPECT_EQ(Log.Count("state.json: CharacterData.AttackType: expected one of Melee, Range"), 8);
}

TEST_F(Save, MissingGoldIsNeverLostSilently) {
    Restart().User().UserCurrencyData.Add(CurrencyData(250));
    SaveMark(2);
    std::vector<std::string> lacking;
    for (const char* currencies : {"", "null", "{}", R"({"Hard": 1})"}) {
        // Stored holds the 250 again in each pass, since the last step of the pass before saved
        // them.
        Json state = Stored();
        Json& amounts = *state.Find("UserCurrencyData");
        // The empty text stands for a save in which the key itself is missing.
        if (*currencies == 0) {
            amounts.Erase("Currencies");
        } else {
            amounts.Set("Currencies", Json::Parse(currencies));
        }
        lacking.push_back(state.Dump());
        Game.reset();

        // Its second copy still has the gold.
        Store(lacking.back(), false);
        EXPECT_EQ(Restart().User().UserCurrencyData.GetValue(CurrencyData::Types::Hard), 250) << currencies;
        // Writes both files whole again before the next damage.
        SaveMark(2);

        // Without one, the rest of the save is kept, and so are its bytes.
        Game.reset();
        Store(lacking.back());
        EXPECT_EQ(Restart().User().UserCurrencyData.GetValue(CurrencyData::Types::Hard), 0) << currencies;
        EXPECT_EQ(Mark(), 2);
        Game->User().UserCurrencyData.Add(CurrencyData(250));
        SaveMark(2);
    }
    // Four variants with two starts each, one with a whole second copy and one without.
    EXPECT_EQ(Log.Count("state.json: UserCurrencyData: Currencies holds no Hard; it starts at 0"), 8);
    for (const std::string& text : lacking) {
        // One copy comes from the start with only the first file damaged and two from the start
        // with both.
        EXPECT_EQ(std::ranges::count(KeptAside(), text), 3) << text;
    }
}

TEST_F(Save, ASaveThatCannotBeReadIsTriedAgainAndNeverReplaced) {
    Restart();
    SaveMark(5);
    Game.reset();
    const std::string bytes = engine::ReadFile(Path);
    const std::pair<FileCall, int> failures[] = {
        {FileCall::Open, EIO}, {FileCall::Open, EMFILE}, {FileCall::Open, EACCES}, {FileCall::Read, EAGAIN},
        {FileCall::Read, EIO}, {FileCall::Open, EINTR},  {FileCall::Read, EINTR}};
    for (const auto& [call, code] : failures) {
        SCOPED_TRACE(code);
        // The first two matching calls fail and the third works, so the start has to try at least
        // three times.
        int left = 2;
        const auto failing = [&](bool lasting) {
            // The flag is captured by value because it is a parameter of the outer function and is
            // gone when the fault is called. left goes down only for calls that match, as the
            // conditions before it are tested first.
            return [&, lasting](FileCall made, const fs::path& path) {
                return made == call && path == Path && (lasting || left-- > 0) ? code : 0;
            };
        };
        {
            const engine::FileFaults faults(failing(false));
            EXPECT_EQ(Restart().User().MaxCompletedLevel, 5);
        }
        Game.reset();

        {
            const engine::FileFaults faults(failing(true));
            // Not Restart, as the load is expected to throw and must be caught while the fault
            // still holds.
            Game.emplace(Device);
            try {
                Game->Load();
                ADD_FAILURE() << "the start went on";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("The save cannot be read, so the game stops and "
                                                             "leaves it as it is"));
                EXPECT_THAT(error.what(), testing::HasSubstr(Path.string()));
            }
            // Ended before the fault is lifted, so that the failed world has its chance to write.
            // The bytes below show that it does not.
            Game.reset();
        }
        EXPECT_EQ(engine::ReadFile(Path), bytes);
        EXPECT_THAT(KeptAside(), testing::IsEmpty());
    }

    // A damaged save whose second copy cannot be read stops the start too, before anything is moved.
    engine::WriteFile(Path, "{");
    {
        // The second copy may be whole, so starting as a new user here would give up a save that
        // could still be recovered later.
        const engine::FileFaults faults([this](FileCall made, const fs::path& path) {
            return made == FileCall::Open && path == Backup ? EIO : 0;
        });
        Game.emplace(Device);
        EXPECT_THROW(Game->Load(), std::runtime_error);
        Game.reset();
    }
    EXPECT_EQ(engine::ReadFile(Path), "{");
    EXPECT_EQ(engine::ReadFile(Backup), bytes);
}

TEST_F(Save, ADamagedSaveThatCannotBeRenamedIsCopiedAside) {
    Restart();
    SaveMark(3);
    Game.reset();
    Store("{");
    int renames = 0;
    {
        const engine::FileFaults faults([&](FileCall made, const fs::path& path) {
            // The count goes up inside the condition, where it is never 0, so it numbers the
            // renames of the two files and does not change the outcome.
            return made == FileCall::Rename && (path == Path || path == Backup) && ++renames ? EBUSY : 0;
        });
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 0);
    }
    EXPECT_EQ(renames, 2);
    EXPECT_EQ(Log.Count("is damaged (state.json: parse error"), 1);
    EXPECT_EQ(Log.Count("; it cannot be renamed, so a copy of it is kept as state.json.bad"), 1);
    EXPECT_EQ(Log.Count("; it cannot be renamed, so a copy of it is kept as state.json.backup.bad"), 1);
    EXPECT_THAT(KeptAside(), ElementsAre("{", "{"));
    // The copy is enough to let the start go on. The damaged file itself stays until the next save
    // replaces it.
    EXPECT_EQ(engine::ReadFile(Path), "{");
    SaveMark(1);
    EXPECT_EQ(Restart().User().MaxCompletedLevel, 1);

    // When not even a copy can be written, the damaged save is not written over until one can.
    Game.reset();
    Store("[");
    bool diskFull = true;
    {
        const engine::FileFaults faults([&](FileCall made, const fs::path& path) {
            const bool aside = path.string().find(".bad") != std::string::npos;
            // Renaming and opening a file to put aside both fail, while other writes still work.
            // The save below is therefore held back by choice and not by the disk.
            return diskFull && (made == FileCall::Rename || (made == FileCall::Open && aside)) ? ENOSPC : 0;
        });
        EXPECT_EQ(Restart().User().MaxCompletedLevel, 0);
        EXPECT_EQ(Log.Count("cannot be kept aside"), 2);
        SaveMark(2);
        EXPECT_EQ(engine::ReadFile(Path), "[");
        // Changed within the same world, which still remembers that the damaged files have to be
        // kept first. The next save puts both aside and then writes.
        diskFull = false;
        SaveMark(2);
    }
    EXPECT_EQ(Stored().At("MaxCompletedLevel"), 2);
    EXPECT_EQ(std::ranges::count(KeptAside(), "["), 2);
}

// A soft update's template is asked for first at every start, also when the user is stored.
TEST_F(Save, TheTemplateIsReadAtEveryStart) {
    for (int start = 1; start <= 2; ++start) {
        Game.reset();
        Game.emplace(Device);
        // Set between the making of the world and its load, which is why Restart does not serve
        // here.
        Game->Update.Files["state.json"] =
            R"({"UserCurrencyData": {}, "LanguagesData": {}, "StatisticData": {}, "ExpansionsData": {"Exp": []},
                "CharacterData": {"BaseStatsData": {"Damage": 61, "Health": 500}}, "OpenTabsData": {"Tabs": [3]}})";
        Game->Load();
        // The log is kept over both starts, so the count equals the number of the start.
        EXPECT_EQ(Log.Count("Return config from soft update! ( state.json )"), start);
        EXPECT_EQ(Game->User().CharacterData.BaseStatsData.GetOr(StatName::Damage), 61);
        SaveMark(start);
    }
    EXPECT_EQ(Mark(), 2);
}

TEST_F(Save, AnOlderSaveDropsTheSoftUpdateAndKeepsItsVersion) {
    Restart().User().Version = 5;
    SaveMark(1);
    // The preferences belong to the device, so the number is still there when the next world
    // loads. The save's version 5 is lower than the game's, which resets it to 0 and marks the
    // user for validation.
    SoftUpdateController::SetSoftUpdateVersion(Device->Prefs(), 7);
    EXPECT_TRUE(Restart().User().StateNeedValidate);
    EXPECT_EQ(Game->User().Version, 5);
    EXPECT_EQ(SoftUpdateController::GetSoftUpdateVersion(Device->Prefs()), 0);
}

TEST_F(Save, ClearStateStaysInsideItsFolder) {
    Restart();
    SaveMark(1);
    // The folder lies beside the one that is cleared and is reached from it by two links, one to a
    // file and one to a folder. Clearing may remove the links but must not follow them.
    const fs::path outside = Device->DataPath() / "outside";
    engine::WriteFile(outside / "keep", "x");
    engine::WriteFile(Device->FilesPath() / "updates" / "keep", "x");
    fs::create_symlink(outside / "keep", Device->FilesPath() / "link");
    // A link cannot be made under a name that is taken, so a folder of that name goes first.
    fs::remove_all(Device->FilesPath() / "languages");
    fs::create_directory_symlink(outside, Device->FilesPath() / "languages");
    Device->Prefs().SetInt("AcceptPolicy", 1);

    Game->Users().ClearState();
    EXPECT_FALSE(exists(Path));
    EXPECT_FALSE(exists(Backup));
    EXPECT_FALSE(Device->Prefs().HasKey("AcceptPolicy"));
    EXPECT_TRUE(exists(outside / "keep"));
    // The updates folder is inside the cleared folder and is kept all the same.
    EXPECT_TRUE(exists(Device->FilesPath() / "updates" / "keep"));
}

TEST_F(Save, ResetLeavesTheOldTreeToThoseWhoHoldIt) {
    const MoraineUserData& old = Restart().User();
    Mark() = 9;
    // Reset puts a new user in place and does not overwrite the old one, so Mark reads the new
    // tree while the reference still shows the 9. The old tree is not kept beyond the end of this
    // world by the reference alone.
    EXPECT_TRUE(Game->Users().Reset());
    EXPECT_EQ(Mark(), 0);
    EXPECT_EQ(old.MaxCompletedLevel, 9);
}

}  // namespace

}  // namespace moraine
