/*
 * Runs one of three jobs chosen by the command line: playing whole games, letting the monkey
 * loose, or turning lines of earlier games into balance figures. The two playing jobs walk a range
 * of seeds one after another, giving each seed its own folder and a newly built game. Results go
 * to standard output and exceptions end in `main` as one line on standard error, so the output of
 * played games can be fed back through `--figures`.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.hpp"
#include "app/game.hpp"
#include "engine/data/number_text.hpp"
#include "tools/bot/balance.hpp"
#include "tools/bot/bot.hpp"
#include "tools/bot/monkey.hpp"

namespace moraine {
namespace {

constexpr std::string_view Usage =
    R"(Usage: moraine-bot --seeds FIRST[-LAST] [--hours H | --minutes M] [--data-dir DIR [--prepared]]
       moraine-bot --figures FILE...
       moraine-bot --monkey --seeds FIRST[-LAST] [--minutes M] [--data-dir DIR]
Plays whole games from fresh data folders and writes one line of JSON for each. --figures reads such lines
and writes the balance figures. --monkey taps at random and fails when the game offers no way on; a failure
names the seed that replays it. --prepared plays DIR/SEED as it stands (a soft update, a save or preferences
put there beforehand) and keeps it.
)";

constexpr int Locations = 5;

// Both ends are included: "7" gives {7, 7} and "1-50" gives {1, 50}, while "5-3" throws. Parsing
// is signed, so negative numbers are refused before the conversion to unsigned could turn them
// into huge seeds.
std::pair<std::uint64_t, std::uint64_t> SeedsOf(const std::string& text) {
    const std::size_t dash = text.find('-');
    const auto first = engine::ParseInt64(text.substr(0, dash));
    const auto last = dash == text.npos ? first : engine::ParseInt64(text.substr(dash + 1));
    if (!first || !last || *first < 0 || *last < *first) {
        throw std::invalid_argument("--seeds takes a seed or a range, such as 1-50");
    }
    return {*first, *last};
}

// `otherwise` is returned unchecked and only when the option is absent; a given value of 0 throws.
double NumberOf(const CommandLine& commandLine, const std::string& option, double otherwise) {
    if (!commandLine.Has(option)) {
        return otherwise;
    }
    const auto number = engine::ParseDouble(commandLine.Value(option));
    if (!number || *number <= 0) {
        throw std::invalid_argument(option + " takes a positive number");
    }
    return *number;
}

// A data folder of its own for each game, emptied first unless it was prepared.
std::filesystem::path FolderFor(const CommandLine& commandLine, std::uint64_t seed) {
    std::filesystem::path base = commandLine.Has("--data-dir")
                                     ? std::filesystem::path(commandLine.Value("--data-dir"))
                                     : std::filesystem::temp_directory_path() / "moraine-bot";
    std::filesystem::path folder = base / std::to_string(seed);
    // Emptied before play as well, since an interrupted run may have left its save behind. The
    // path depends on base and seed alone, so runs side by side need different seeds or data
    // folders.
    if (!commandLine.Has("--prepared")) {
        std::filesystem::remove_all(folder);
    }
    return folder;
}

int PlayGames(const CommandLine& commandLine) {
    const auto [first, last] = SeedsOf(commandLine.Value("--seeds"));
    // Minutes win when both options are given: `--minutes 90` makes 5400 seconds, and neither
    // option makes 6 hours, 21600 seconds. The 0 is never used, as the option is known to be
    // there.
    const double seconds = commandLine.Has("--minutes") ? NumberOf(commandLine, "--minutes", 0) * 60
                                                        : NumberOf(commandLine, "--hours", 6) * 3600;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        const std::filesystem::path folder = FolderFor(commandLine, seed);
        // Declared outside the block so that it outlives the game. The block's end destroys the
        // driver and then the game it refers to, before the folder is removed beneath them.
        PlayRecord record;
        {
            GameOptions options;
            options.DataFolder = folder;
            options.Seed = seed;
            Game game(options);
            Driver driver(game);
            record = Bot(game, driver, seed).Play(seconds);
        }
        if (!commandLine.Has("--prepared")) {
            std::filesystem::remove_all(folder);
        }
        // `std::endl` flushes, so finished games are already written if a later one breaks off the
        // run.
        std::cout << Serialize(record) << std::endl;
    }
    return EXIT_SUCCESS;
}

int WriteFigures(int argc, char** argv) {
    std::vector<PlayRecord> games;
    // The first two arguments are the program and `--figures`; the rest are files.
    for (int index = 2; index < argc; ++index) {
        std::ifstream file(argv[index]);
        if (!file) {
            throw std::runtime_error(std::string("Cannot read ") + argv[index]);
        }
        for (std::string line; std::getline(file, line);) {
            // Other lines are skipped, so a file may hold stray output between the records.
            if (line.starts_with('{')) {
                games.push_back(Deserialize(line));
            }
        }
    }
    std::cout << MarkdownOf(FiguresOf(games, Locations));
    return EXIT_SUCCESS;
}

int LetLoose(const CommandLine& commandLine) {
    const auto [first, last] = SeedsOf(commandLine.Value("--seeds"));
    // One failure decides the exit code, but the remaining seeds are still played.
    bool held = true;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        MonkeyOptions options{.Seed = seed,
                              .Seconds = NumberOf(commandLine, "--minutes", 20) * 60,
                              .DataFolder = FolderFor(commandLine, seed)};
        const MonkeyRecord record = Monkey(options).Run();
        std::filesystem::remove_all(options.DataFolder);
        std::cout << fmt::format(
            "seed {}: {:.0f} s, {} acts, {} restarts, {} fights, {} homecomings, {} checks, {} error "
            "lines{}{}\n",
            seed, record.Seconds, record.Actions, record.Restarts, record.Fights, record.Homecomings,
            record.Checks, record.Errors.size(), record.Failure.empty() ? "" : "\n  ", record.Failure);
        for (const std::string& error : record.Errors) {
            std::cout << "  " << error << '\n';
        }
        held = held && record.Failure.empty();
    }
    return held ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace moraine

int main(int argc, char** argv) try {
    // Handled before `CommandLine` is built, because plain file names follow instead of the
    // options declared below.
    if (argc > 1 && std::string_view(argv[1]) == "--figures") {
        return moraine::WriteFigures(argc, argv);
    }
    const moraine::CommandLine commandLine(argc, argv, {"--monkey", "--prepared", "--help"},
                                           {"--seeds", "--hours", "--minutes", "--data-dir"});
    // Asking for help succeeds; leaving out the seeds prints the same text but fails, so a script
    // notices.
    if (commandLine.Has("--help") || !commandLine.Has("--seeds")) {
        std::cout << moraine::Usage;
        return commandLine.Has("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return commandLine.Has("--monkey") ? moraine::LetLoose(commandLine) : moraine::PlayGames(commandLine);
} catch (const std::exception& error) {
    std::cerr << "moraine-bot: " << error.what() << '\n';
    return EXIT_FAILURE;
}
