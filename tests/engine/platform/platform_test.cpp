/*
 * What the desktop platform keeps in its data folder is tested by building a platform, changing
 * it, destroying it and building another on the same folder, so that the second sees only what
 * reached the disk. FileFaults makes chosen file calls fail with a given error code while it is in
 * scope, which shows when a preferences file is retried, moved aside or left alone. The exclusive
 * use of a folder, the standard UTC offset and the naming of locales are checked as well.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/data/file.hpp"
#include "engine/platform/desktop_platform.hpp"
#include "engine/platform/system_language.hpp"
#include "tests/support/recording_platform.hpp"
#include "tests/support/test_world.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

class DesktopPlatformTest : public testing::Test {
protected:
    // Declared first, since _folder is initialised from its data path.
    moraine::test::RecordingPlatform _scratch;
    const std::filesystem::path _folder = _scratch.DataPath();
};

TEST_F(DesktopPlatformTest, PreferencesAndTheDeviceIdOutliveARun) {
    const moraine::test::TestWorld game;
    std::string deviceId;
    {
        DesktopPlatform platform(_folder);
        deviceId = platform.DeviceId();
        platform.Prefs().SetInt("Count", -3);
        platform.Prefs().SetString("Language", "日本語");
        platform.Prefs().SetInt("Gone", 1);
        platform.Prefs().DeleteKey("Gone");
    }
    DesktopPlatform platform(_folder);

    EXPECT_EQ(deviceId.size(), 36u);
    EXPECT_EQ(platform.DeviceId(), deviceId);
    EXPECT_EQ(platform.Prefs().GetInt("Count"), -3);
    EXPECT_EQ(platform.Prefs().GetString("Language"), "日本語");
    // The key holds text, so reading it as a number gives the caller's default.
    EXPECT_EQ(platform.Prefs().GetInt("Language", 7), 7);
    EXPECT_FALSE(platform.Prefs().HasKey("Gone"));
}

TEST_F(DesktopPlatformTest, DamagedPreferencesStartAfresh) {
    // Empty text, a cut object, two wrong root types and an object with unusable values: "Count"
    // must be absent after each.
    for (const char* text : {"", "{\"Count\": 1", "[1]", "null", R"({"Count": [], "Big": 1e99})"}) {
        std::ofstream(_folder / "preferences.json") << text;
        {
            DesktopPlatform platform(_folder);
            EXPECT_FALSE(platform.Prefs().HasKey("Count")) << text;
            platform.Prefs().SetInt("Count", 2);
        }
        EXPECT_EQ(DesktopPlatform(_folder).Prefs().GetInt("Count"), 2) << text;
    }
}

TEST_F(DesktopPlatformTest, PreferencesThatCannotBeUsedAreKeptAsideAndNeverWrittenOver) {
    const std::filesystem::path file = _folder / "preferences.json";
    const auto kept = [&](int number) {
        return ReadFile(_folder / (number == 0 ? "preferences.json.bad"
                                               : fmt::format("preferences.json.bad.{}", number)));
    };
    const std::vector<std::string> damaged{"", R"({"AcceptPolicy": 1)", "[1]"};
    // Each round puts a damaged file in place and starts a platform, which moves it to the next
    // free name: .bad, then .bad.1, then .bad.2.
    for (const std::string& text : damaged) {
        WriteFile(file, text);
        DesktopPlatform(_folder).Prefs().SetInt("Count", 2);
    }
    EXPECT_EQ(kept(0), damaged[0]);
    EXPECT_EQ(kept(1), damaged[1]);
    EXPECT_EQ(kept(2), damaged[2]);

    // One that cannot be read is tried again, and then stops the game and is left as it is.
    WriteFile(file, R"({"AcceptPolicy": 1})");
    const std::pair<FileCall, int> failures[] = {
        {FileCall::Open, EIO}, {FileCall::Open, EACCES}, {FileCall::Read, EIO}, {FileCall::Read, EINTR}};
    for (const auto& [failing, code] : failures) {
        SCOPED_TRACE(code);
        // The first two matching calls fail and the third goes through, so the start succeeds only
        // by trying again. The call and the path are compared before the count, so other file
        // calls do not use it up.
        int left = 2;
        const auto failingFor = [&](bool lasting) {
            // The parameter lasting is copied because this lambda is returned and outlives it;
            // what is taken by reference lives as long as the loop body.
            return [&, lasting](FileCall call, const std::filesystem::path& path) {
                return call == failing && path == file && (lasting || left-- > 0) ? code : 0;
            };
        };
        {
            const FileFaults faults(failingFor(false));
            EXPECT_EQ(DesktopPlatform(_folder).Prefs().GetInt("AcceptPolicy"), 1);
        }
        {
            const FileFaults faults(failingFor(true));
            try {
                DesktopPlatform platform(_folder);
                ADD_FAILURE() << "the start went on";
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(),
                            testing::HasSubstr("The preferences cannot be read, so the game stops"));
                EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
            }
        }
        EXPECT_EQ(ReadFile(file), R"({"AcceptPolicy": 1})");
        // After the three files above, .bad.3 is the next free name, so its absence shows that
        // nothing was moved aside.
        EXPECT_FALSE(exists(_folder / "preferences.json.bad.3"));
    }

    // One that can be neither renamed nor copied is left as it is.
    WriteFile(file, "{");
    {
        const FileFaults faults([&](FileCall call, const std::filesystem::path& path) {
            const bool aside = path.string().find(".bad") != std::string::npos;
            return (call == FileCall::Rename && path == file) || (call == FileCall::Open && aside) ? EROFS
                                                                                                   : 0;
        });
        // The new value must not be saved here, as writing it would destroy the only copy of the
        // damaged file.
        DesktopPlatform(_folder).Prefs().SetInt("Count", 3);
    }
    EXPECT_EQ(ReadFile(file), "{");
    EXPECT_FALSE(exists(_folder / "preferences.json.bad.3"));
}

TEST_F(DesktopPlatformTest, AFolderInUseOrUnwritableIsRefused) {
    {
        const DataFolder first(_folder);
        EXPECT_THROW(DataFolder{_folder}, std::runtime_error);
    }
    // The claim on the folder ended with `first`, at the close of the block.
    EXPECT_NO_THROW(DataFolder{_folder});
    std::ofstream(_folder / "file") << "in the way";
    EXPECT_THROW(DataFolder{_folder / "file"}, std::runtime_error);
}

TEST_F(DesktopPlatformTest, TheStandardOffsetIgnoresDaylightSaving) {
    const DesktopPlatform platform(_folder);
    // One zone of each hemisphere, so that one of them is saving daylight whenever this runs.
    setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1);
    // POSIX zone strings count westwards as positive, so NST3:30 lies 3 h 30 min behind UTC and
    // AEST-10 lies 10 h ahead.
    EXPECT_EQ(platform.StandardUtcOffset(), -(3h + 30min));
    setenv("TZ", "AEST-10AEDT,M10.1.0,M4.1.0", 1);
    EXPECT_EQ(platform.StandardUtcOffset(), 10h);
    unsetenv("TZ");
}

TEST(SystemLanguage, IsNamedInEnglish) {
    EXPECT_EQ(LanguageNameOfLocale("ja_JP.UTF-8"), "Japanese");
    EXPECT_EQ(LanguageNameOfLocale("en:ja"), "English");
    EXPECT_EQ(LanguageNameOfLocale("C.UTF-8"), "Unknown");
}

}  // namespace
}  // namespace engine
