// A table of the soft update, played: the game starts with it installed and a bot plays on for a while,
// through the home screen and a level. The first byte picks the table (the 13 JSON tables, then the 3 CSV
// ones, then the first location's level file and field files); the second the player: new or returning, with
// modest gold or nearly the most that the save holds, with the counters of the preferences at their limit or
// not.
#include <array>
#include <limits>

#include <fmt/format.h>

#include "app/game.hpp"
#include "engine/data/file.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/bot.hpp"
#include "tools/fuzz/fuzz_input.hpp"

namespace {

constexpr std::array Tables{"main.json",
                            "ab_test.json",
                            "expansions.json",
                            "locations.json",
                            "bank.json",
                            "core_model.json",
                            "cards.json",
                            "abilities.json",
                            "meta_tabs.json",
                            "wheel_of_fortune.json",
                            "luck_treasure.json",
                            "lucky_merchant.json",
                            "ludwig_treasure.json",
                            "upgrades",
                            "rank_ups",
                            "core_progression",
                            "0.json",
                            "location1_field.json",
                            "location1_round_rewards.json",
                            "location1_start_rewards.json",
                            "location1_bosses.json",
                            "location1_battles.json",
                            "location1_mini_bosses.json",
                            "location1_mini_games.json",
                            "events.json",
                            "heal_events.json",
                            "change_stats.json"};

// The folder of the soft update of version 1.0.0.
constexpr const char* UpdateFolder = "files/updates/1000000";
constexpr double PlaySeconds = 40;
constexpr double LoadingPatience = 60;

void StoreReturningPlayer(const std::filesystem::path& data, bool rich) {
    moraine::MoraineUserData user;
    user.IsFirstStart = false;
    user.Version = 1'000'000;
    const std::int64_t gold = rich ? std::numeric_limits<std::int64_t>::max() - 1000 : 5000;
    user.UserCurrencyData.Add(moraine::CurrencyData(moraine::CurrencyData::Types::Hard, gold));
    engine::WriteFile(data / "files" / "state.json", user.Write().Dump());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const moraine::test::TemporaryFolder folder;
    const std::filesystem::path updates = folder.Path() / UpdateFolder;
    std::filesystem::create_directories(updates);
    engine::WriteFile(updates / Tables[data[0] % Tables.size()], FuzzText(data + 2, size - 2));

    const std::uint8_t player = data[1];
    const bool counted = player & 4;
    engine::WriteFile(folder.Path() / "preferences.json",
                      fmt::format(R"({{"AcceptPolicy": 1, "SoftUpdateVersion": 3, "GameVersion": 1000000,
                                      "EnterCount": {0}, "SessionCount": {0}}})",
                                  counted ? std::numeric_limits<int>::max() : 1));
    if (player & 1) {
        StoreReturningPlayer(folder.Path(), player & 2);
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
