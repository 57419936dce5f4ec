/*
 * Turns the command line into one run of the game, or prints the help or version text. Play shows
 * an error in a box and rethrows it; main then prints it to stderr and returns a failure status.
 */
#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/command_line.hpp"
#include "app/game.hpp"
#include "engine/app/message_box.hpp"
#include "engine/core/log.hpp"

namespace {

constexpr std::string_view Usage = R"(Usage: moraine [OPTION]...
Roll the die, walk the board, beat the boss.

  --data-dir DIR   keep the save and preferences in DIR (default: $XDG_DATA_HOME/moraine)
  --settings FILE  override the settings that this JSON file has
  --help           show this text
  --version        show the version
)";

void Play(const moraine::CommandLine& commandLine) {
    moraine::GameOptions options;
    options.Shown = moraine::GameOptions::Output::Window;
    options.Title = "Moraine";
    options.RealTime = true;
    options.DataFolder = commandLine.Value("--data-dir");
    options.SettingsFile = commandLine.Value("--settings");
    engine::Log::SetConsoleOutput(true);
    try {
        // The game is a temporary, destroyed at the end of this statement, so its shutdown is over
        // before Play returns or the error box opens.
        moraine::Game(options).Run();
    } catch (const std::exception& error) {
        // Started from the desktop, the game has no terminal to print to.
        engine::ShowErrorBox("Moraine", error.what());
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    const moraine::CommandLine commandLine(argc, argv, {"--help", "--version"}, {"--data-dir", "--settings"});
    // Help wins when both flags are given, and neither of them makes a game.
    if (commandLine.Has("--help")) {
        fmt::print("{}", Usage);
    } else if (commandLine.Has("--version")) {
        fmt::print("moraine {}\n", MORAINE_VERSION);
    } else {
        Play(commandLine);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "moraine: {}\n", error.what());
    return EXIT_FAILURE;
}
