/*
 * Turns the command line into game options, makes the game and a Driver for it, and serves
 * commands from standard input until they end. Whatever is thrown on the way, by a bad option, by
 * the making of the game or by a game that has failed, reaches the handler of main, which prints
 * it to standard error and returns a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.hpp"
#include "app/game.hpp"
#include "engine/core/log.hpp"
#include "engine/data/number_text.hpp"
#include "tools/driver/commands.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {
namespace {

// The commands here repeat the names that Run in commands.cpp compares with, so a new command has
// to be added in both places.
constexpr std::string_view Usage =
    R"(Usage: moraine-drive [--data-dir DIR] [--settings FILE] [--seed N] [--size WxH] [--draw] [--realtime]
Runs the game without a window. Reads one command a line and answers each with a line of JSON:

  step SECONDS | look | tap PATH | tap X Y | press X Y | move X Y | release | type TEXT | key NAME
  until PATH [SECONDS] | shot FILE | stats | quit
)";

glm::ivec2 ParseSize(std::string_view text) {
    constexpr int Largest = 8192;
    const std::size_t cross = text.find('x');
    // A part that is no number becomes 0 and fails the range check below, as does a missing "x":
    // "540" gives a width of 540 and a height of 0.
    const int width = engine::ParseInt(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : engine::ParseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > Largest) {
        throw std::invalid_argument("--size takes a width and a height, such as 540x1200");
    }
    return {width, height};
}

GameOptions OptionsFrom(const CommandLine& commandLine) {
    GameOptions options;
    options.DataFolder = commandLine.Value("--data-dir");
    options.SettingsFile = commandLine.Value("--settings");
    options.RealTime = commandLine.Has("--realtime");
    options.ForceLog = true;
    if (commandLine.Has("--seed")) {
        options.Seed = engine::ParseInt64(commandLine.Value("--seed"));
        if (!options.Seed) {
            throw std::invalid_argument("--seed takes a whole number");
        }
    }
    if (commandLine.Has("--size")) {
        options.Size = ParseSize(commandLine.Value("--size"));
    }
    if (commandLine.Has("--draw")) {
        // Makes Driver::Frame draw and time every frame, as it does for any output but OnDemand.
        options.Shown = GameOptions::Output::Offscreen;
    }
    return options;
}

}  // namespace
}  // namespace moraine

int main(int argc, char** argv) try {
    const moraine::CommandLine commandLine(argc, argv, {"--draw", "--realtime", "--help"},
                                           {"--data-dir", "--settings", "--seed", "--size"});
    if (commandLine.Has("--help")) {
        std::cout << moraine::Usage;
        return EXIT_SUCCESS;
    }
    engine::Log::SetConsoleOutput(true);
    moraine::Game game(moraine::OptionsFrom(commandLine));
    // The driver keeps a reference to the game, so it is declared after it and destroyed before
    // it.
    moraine::Driver driver(game);
    moraine::ServeCommands(driver, std::cin, std::cout);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "moraine-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
