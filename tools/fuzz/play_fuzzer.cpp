// A table of the soft update, played: the game starts with it installed and a bot plays on for a while,
// through the home screen and a level. The first byte picks the file among every table and level file that
// the game ships (configs and levels, in the order of their names, as scripts/fuzz seeds them); the second
// the player: new or returning, with modest gold or nearly the most that the save holds, with the counters of
// the preferences at their limit or not, with the tutorials on or off. A returning player is at the location
// whose level reads the file, or at one that the second byte picks for a file that every level shares.
#include <algorithm>
#include <limits>
#include <optional>
#include <regex>
#include <vector>

#include <fmt/format.h>

#include "app/game.hpp"
#include "engine/data/file.hpp"
#include "tests/support/returning_player.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/bot.hpp"
#include "tools/fuzz/fuzz_input.hpp"

namespace {

constexpr int Locations = 5;

// The names that the shipped files have in an update (a CSV table has none of its extension).
const std::vector<std::string>& UpdateFiles() {
    static const std::vector<std::string> files = [] {
        const std::filesystem::path groups =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/groups";
        std::vector<std::string> found;
        for (const char* group : {"configs", "levels"}) {
            std::vector<std::filesystem::path> names;
            for (const auto& entry : std::filesystem::directory_iterator(groups / group)) {
                if (entry.is_regular_file()) {
                    names.push_back(entry.path());
                }
            }
            std::ranges::sort(names);
            for (const std::filesystem::path& path : names) {
                found.push_back(path.extension() == ".csv" ? path.stem().string() : path.filename().string());
            }
        }
        return found;
    }();
    return files;
}

// The location whose level reads the file, if only one does.
std::optional<int> LocationOf(const std::string& name) {
    std::smatch match;
    if (std::regex_match(name, match, std::regex(R"(location(\d+)_\w+\.json)"))) {
        return std::stoi(match[1]) - 1;
    }
    if (std::regex_match(name, match, std::regex(R"((\d+)\.json)"))) {
        return std::stoi(match[1]);
    }
    return std::nullopt;
}

constexpr double PlaySeconds = 40;
constexpr double LoadingPatience = 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const moraine::test::TemporaryFolder folder;
    const std::filesystem::path updates = moraine::test::SoftUpdateFolder(folder.Path());
    std::filesystem::create_directories(updates);
    const std::string& file = UpdateFiles()[data[0] % UpdateFiles().size()];
    engine::WriteFile(updates / file, FuzzText(data + 2, size - 2));

    const std::uint8_t player = data[1];
    const bool counted = player & 4;
    const bool tutorials = !(player & 8);
    engine::WriteFile(folder.Path() / "preferences.json",
                      fmt::format(R"({{"AcceptPolicy": 1, "SoftUpdateVersion": 3, "GameVersion": 1000000,
                                      "EnterCount": {0}, "SessionCount": {0}, "TutorialEnabled": {1}}})",
                                  counted ? std::numeric_limits<int>::max() : 1, tutorials ? 1 : 0));
    if (player & 1) {
        const std::int64_t gold = player & 2 ? std::numeric_limits<std::int64_t>::max() - 1000 : 5000;
        moraine::test::StoreReturningPlayer(folder.Path(), gold,
                                            LocationOf(file).value_or((player >> 4) % Locations));
    }

    moraine::GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = player;
    moraine::Game game(options);
    moraine::Driver driver(game);
    moraine::Bot(game, driver, player).Play(PlaySeconds);
    // Whatever the update holds, the game starts and plays: it comes to a scene, never to a blank screen.
    for (double waited = 0; driver.Status().Loading && waited < LoadingPatience; waited += 0.5) {
        driver.Step(0.5);
    }
    const moraine::GameStatus status = driver.Status();
    FuzzRequire(!status.Loading && status.Scene != moraine::Scene::NONE, "the game shows a scene");
    return 0;
}
