/*
 * Starts a game on a returning player's save that holds extreme values and drives it to where they
 * matter. Each case pairs values, placed by dotted path, with an action. SaveWith lays those
 * values over a prepared copy of the shipped state, and the test writes the result into the data
 * folder before it makes the Game on that folder. From the home screen the driver taps through the
 * upgrades itself, while whole levels are left to the Bot.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "app/game.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/bot.hpp"

namespace moraine {
namespace {

using engine::Json;

constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
// The int limits are widened to 64 bits, so all four constants go into the Json as the same type.
constexpr std::int64_t Max32 = std::numeric_limits<int>::max();
constexpr std::int64_t Min32 = std::numeric_limits<int>::min();

enum class Action { Start, OpenUpgrades, BuyDamage, BuyHealth, EndALevel, WinALevel };

// A returning player's save, whose values at these places are set.
struct Case {
    // Dotted paths and what to put there, set in this order, so a later entry can overwrite an
    // earlier one. At least one is needed, because the first names the case in test output.
    std::vector<std::pair<std::string, Json>> Values;
    Action Done;
};

// Only the first value is printed: the three cases that begin with CharacterData.IsDying all read
// "CharacterData.IsDying = true", and only their index tells them apart.
std::ostream& operator<<(std::ostream& out, const Case& test) {
    return out << test.Values.front().first << " = " << test.Values.front().second.Dump();
}

// Walks the path one key at a time and makes an empty object for each missing key, so the place
// exists even if the shipped state lacks it. The reference points into the given json, and
// assigning to it replaces whatever stood there. Each step is an object's key; list positions are
// not handled.
Json& AtPath(Json& json, std::string_view path) {
    Json* at = &json;
    for (const auto part : std::views::split(path, '.')) {
        const std::string key(part.begin(), part.end());
        if (!at->Find(key)) {
            at->Set(key, Json::MakeObject());
        }
        at = at->Find(key);
    }
    return *at;
}

// The shipped state is found beside the running test program, through Linux's /proc/self/exe, so
// the working directory doesn't matter.
std::string SaveWith(const Case& test) {
    const std::filesystem::path shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/groups/configs/state.json";
    Json state = Json::Parse(engine::ReadFile(shipped));
    state.Set("IsFirstStart", false);
    state.Set("Version", 1'000'000);
    state.Set("GameData", Json::MakeObject());
    AtPath(state, "StatisticData.UserId") = "00000000-0000-4000-8000-0000000000ab";
    AtPath(state, "StatisticData.deviceId") = "00000000-0000-4000-8000-0000000000cd";
    AtPath(state, "UserCurrencyData.Currencies.Hard") = Json::Object{{"type", 1}, {"Value", 5000}};
    AtPath(state, "OpenTabsData.Tabs") = Json::Array{2, 3};  // the upgrades are open
    // The case's values go in last, so they win over the ones above: with
    // "UserCurrencyData.Currencies.Hard.Value" at Min64, the 5000 is replaced and the type of 1
    // stays.
    for (const auto& [path, value] : test.Values) {
        AtPath(state, path) = value;
    }
    return state.Dump();
}

// Numbers of the save at the ends of their range, each with what brings it into play: nothing overflows (the
// sanitizers end the test if it does), and the game goes on.
class SaveAtItsLimit : public testing::TestWithParam<Case> {};

TEST_P(SaveAtItsLimit, PlaysWithoutOverflow) {
    test::TemporaryFolder folder;
    const std::string state = SaveWith(GetParam());
    engine::WriteFile(folder.Path() / "files/state.json", state);
    // The backup gets the same text, so the case's values are there whichever of the two files is
    // read.
    engine::WriteFile(folder.Path() / "files/state.json.backup", state);
    engine::WriteFile(folder.Path() / "preferences.json", R"({"AcceptPolicy": 1, "TutorialEnabled": 0})");

    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = 3;
    Game game(options);
    Driver driver(game);
    driver.Until("PlayButton/Button");
    switch (GetParam().Done) {
        case Action::Start:
            driver.Step(5);
            break;
        case Action::OpenUpgrades:
            driver.Tap("MetaBottomPanel/Upgrades");
            driver.Step(2);
            EXPECT_TRUE(driver.FindButton("UpgradesWindow/Cards/DamageCard/Buy"));
            break;
        case Action::BuyDamage:
        case Action::BuyHealth: {
            driver.Tap("MetaBottomPanel/Upgrades");
            const bool damage = GetParam().Done == Action::BuyDamage;
            // The Buy button belongs to the window that the tap before opens, so wait for it to
            // show before tapping its position.
            driver.Tap(driver
                           .Until(damage ? "UpgradesWindow/Cards/DamageCard/Buy"
                                         : "UpgradesWindow/Cards/HealthCard/Buy")
                           .Position);
            driver.Step(2);
            break;
        }
        case Action::EndALevel:
        case Action::WinALevel: {
            const bool win = GetParam().Done == Action::WinALevel;
            // The bot plays for at most 900 s, with the same seed as the game. A record without a
            // level means that none ended in that time, and Stuck then tells why.
            const PlayRecord record = Bot(game, driver, 3).Play(900);
            ASSERT_FALSE(record.Levels.empty()) << record.Stuck;
            // A win is asked for only in WinALevel. EndALevel takes either result, since a frail
            // hero with Max64 gold may buy enough health to win.
            EXPECT_TRUE(record.Levels.front().Won || !win);
            break;
        }
    }
    EXPECT_TRUE(driver.Status().Scene == Scene::Meta || driver.Status().Scene == Scene::Core);
}

// A hero who soon loses a fight, unless the gold buys more health, and one who wins every fight.
const std::pair<std::string, Json> Frail{"CharacterData.BaseStatsData.Health", 1};
// This replaces the whole BaseStatsData object, so no other stat of the shipped one remains,
// whereas Frail changes Health alone and keeps the rest.
const std::pair<std::string, Json> Mighty{"CharacterData.BaseStatsData",
                                          Json::Object{{"Damage", 100000}, {"Health", 1000000}}};

INSTANTIATE_TEST_SUITE_P(
    Values, SaveAtItsLimit,
    testing::Values(Case{{{"StatisticData.installTime", Min64}}, Action::Start},
                    Case{{{"StatisticData.installTime", Max64}}, Action::Start},
                    Case{{{"StatisticData.lastActivityTime", Min64}}, Action::Start},
                    Case{{{"UserCurrencyData.Currencies.Hard.Value", Min64}, Frail}, Action::EndALevel},
                    Case{{{"UserCurrencyData.Currencies.Hard.Value", Max64}, Frail}, Action::EndALevel},
                    Case{{{"CharacterData.BaseStatsData.Damage", Max64}}, Action::BuyDamage},
                    Case{{{"CharacterData.BaseStatsData.Health", Max64}}, Action::BuyHealth},
                    Case{{{"UpgradesData.CurrentLevel", Max32}}, Action::OpenUpgrades},
                    Case{{{"UpgradesData.CurrentLevel", Min32}}, Action::OpenUpgrades},
                    Case{{{"UpgradesData.AttackLevel", Max32}}, Action::OpenUpgrades},
                    Case{{{"UpgradesData.HpLevel", Max32}}, Action::OpenUpgrades},
                    Case{{{"UpgradesData.DefLevel", Max32}}, Action::OpenUpgrades},
                    Case{{{"UpgradesData.AttackLevel", Min32}}, Action::BuyDamage},
                    Case{{{"UpgradesData.AttackValue", Max64}}, Action::BuyDamage},
                    Case{{{"UpgradesData.HpValue", Max64}}, Action::BuyHealth},
                    Case{{{"MaxCompletedLevel", Max32}, Mighty}, Action::WinALevel},
                    // The hero's turn flags belong to a fight: the level starts them afresh.
                    Case{{{"CharacterData.IsDying", true}, Mighty}, Action::WinALevel},
                    Case{{{"CharacterData.IsDying", true}, Frail}, Action::EndALevel},
                    Case{{{"CharacterData.IsDying", true},
                          {"CharacterData.CanAttack", true},
                          {"CharacterData.NeedCheckMulti", false},
                          {"CharacterData.IsCombo", true},
                          {"CharacterData.NeedAttack", Max32},
                          {"CharacterData.Attacked", Min32},
                          Mighty},
                         Action::WinALevel}));

}  // namespace
}  // namespace moraine
