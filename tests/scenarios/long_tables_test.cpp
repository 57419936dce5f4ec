#include <chrono>
#include <functional>

#include <gmock/gmock.h>

#include "engine/ui/text.hpp"
#include "tests/scenarios/dropped_tutorials.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {
namespace {

using engine::Json;

// A table of the update, made from the shipped one.
struct LongTable {
    std::string File;  // in the update
    std::string Shipped;
    std::function<void(Json&)> Lengthen;
};

std::ostream& operator<<(std::ostream& out, const LongTable& table) {
    return out << table.File;
}

// A returning player's start at home, drawn frame by frame, with an update whose table holds a list or a text
// far longer than a screen shows: it costs what it holds, so the home screen comes as quickly as ever and its
// frames stay short.
class LongTables : public testing::TestWithParam<LongTable> {};

TEST_P(LongTables, LeaveTheHomeScreenQuickFromItsFirstFrameOn) {
    const LongTable& table = GetParam();
    test::TemporaryFolder folder;
    Json lengthened = Json::Parse(
        AskAGame([&] { return engine::Require<engine::TextAsset>(table.Shipped)->Text; }), table.Shipped);
    table.Lengthen(lengthened);
    DropInUpdate(folder.Path(), table.File, lengthened.Dump());
    engine::WriteFile(folder.Path() / "files/state.json",
                      R"({"IsFirstStart": false, "Version": 1000000, "StatisticData": {}, "GameData": {}})");
    engine::WriteFile(folder.Path() / "preferences.json", R"({"AcceptPolicy": 1, "TutorialEnabled": 0})");

    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = 1;
    options.Shown = engine::ApplicationOptions::Output::Offscreen;  // every frame is drawn
    const auto start = std::chrono::steady_clock::now();
    Game game(options);
    Driver driver(game);
    driver.Until("PlayButton", 60);
    const double toHome = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    driver.TakeStats();
    driver.Step(1);
    driver.Tap("MetaBottomPanel/Shop");  // a tap on a tab changes it once, however many rows name it
    driver.Step(0.5);
    const FrameStats frames = driver.TakeStats();

    EXPECT_LT(toHome, 20) << "seconds from the start to the home screen";
    EXPECT_LT(frames.Update.Max + frames.Draw.Max, 200) << "milliseconds of the longest frame at home";
    EXPECT_EQ(driver.Status().Errors, 0);
    for (const SeenText& text : driver.Texts()) {
        EXPECT_LE(text.Text.size(), engine::Text::MostCharacters) << text.Path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Update, LongTables,
    testing::Values(
        LongTable{"meta_tabs.json", "meta_tabs",
                  [](Json& table) {
                      Json::Array& tabs = table.Find("MetaTabInfos")->Items();
                      tabs.resize(200'000, tabs.front());
                  }},
        LongTable{"locations.json", "locations", [](Json& table) {
                      table.Find("Locations")->Items().front().Set("NameKey", std::string(7 << 20, 'W'));
                  }}));

}  // namespace
}  // namespace moraine
