#include <limits>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/game.hpp"
#include "engine/data/file.hpp"
#include "engine/data/json.hpp"
#include "engine/data/number_text.hpp"
#include "tests/support/returning_player.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tools/bot/bot.hpp"

namespace moraine {
namespace {

// One number of a shipped table or level file set to an extreme, played as scripts/tables played it when it
// found that it ended the game: the same player and seed.
struct NumberCase {
    const char* File;   // its name in the update
    const char* Field;  // keys and list positions, such as "LocationsRewards/0/LocationIndex"
    const char* Value;  // as JSON
    int Location;       // 0 for a new player, else where a returning player stands
    bool Tutorials;
    std::uint64_t Seed;
};

void PrintTo(const NumberCase& number, std::ostream* out) {
    *out << fmt::format("{} {} = {}", number.File, number.Field, number.Value);
}

const std::filesystem::path& Groups() {
    static const std::filesystem::path groups =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content/groups";
    return groups;
}

// The shipped file with the number changed.
std::string Changed(const NumberCase& number) {
    std::filesystem::path shipped = Groups() / "configs" / number.File;
    if (!std::filesystem::exists(shipped)) {
        shipped = Groups() / "levels" / number.File;
    }
    engine::Json file = engine::Json::Parse(engine::ReadFileIfExists(shipped).value(), number.File);
    engine::Json* place = &file;
    std::string_view field = number.Field;
    while (true) {
        const std::size_t slash = field.find('/');
        const std::string_view step = field.substr(0, slash);
        if (slash == std::string_view::npos) {
            place->Set(step, engine::Json::Parse(number.Value));
            return file.Dump();
        }
        const std::optional<std::int64_t> index = engine::ParseInt64(step);
        place = index ? &place->Items().at(*index) : place->Find(step);
        field.remove_prefix(slash + 1);
    }
}

constexpr double PlaySeconds = 3 * 60;

class TableNumbers : public testing::TestWithParam<NumberCase> {};

// The game takes the number, and plays on with it without a sanitizer's report (which ends the test).
TEST_P(TableNumbers, PlayWithoutOverflow) {
    const NumberCase& number = GetParam();
    const test::TemporaryFolder folder;
    std::filesystem::create_directories(test::SoftUpdateFolder(folder.Path()));
    engine::WriteFile(test::SoftUpdateFolder(folder.Path()) / number.File, Changed(number));
    // As scripts/tables has them for that seed.
    const int counted = number.Seed % 3 == 0 ? std::numeric_limits<int>::max() : 1;
    engine::WriteFile(folder.Path() / "preferences.json",
                      fmt::format(R"({{"AcceptPolicy": 1, "SoftUpdateVersion": 3, "GameVersion": 1000000,
                                      "TutorialEnabled": {}, "EnterCount": {}, "SessionCount": {}}})",
                                  number.Tutorials ? 1 : 0, counted, counted));
    if (number.Location > 0) {
        const std::int64_t gold = number.Seed % 2 ? std::numeric_limits<std::int64_t>::max() - 1000 : 5000;
        test::StoreReturningPlayer(folder.Path(), gold, number.Location);
    }

    GameOptions options;
    options.DataFolder = folder.Path();
    options.Seed = number.Seed;
    Game game(options);
    Driver driver(game);
    const PlayRecord record = Bot(game, driver, number.Seed).Play(PlaySeconds);
    EXPECT_THAT(record.Stuck, testing::Not(testing::StartsWith("Nothing changed")));
    EXPECT_THAT(record.Errors, testing::Not(testing::Contains(testing::HasSubstr(
                                   fmt::format("The soft update's {} is ignored", number.File)))));
}

INSTANTIATE_TEST_SUITE_P(
    Found, TableNumbers,
    testing::Values(NumberCase{"locations.json", "LocationsRewards/0/LocationIndex", "2147483647", 3, true,
                               117},
                    NumberCase{"wheel_of_fortune.json", "LegendaryAmount", "-2147483648", 0, false, 10},
                    NumberCase{"wheel_of_fortune.json", "CommonAmount", "-1e10", 3, true, 107}));

}  // namespace
}  // namespace moraine
