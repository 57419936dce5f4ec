/*
 * Sorts the arguments after the program name into switches and options with a value, and throws on
 * anything else. A repeated option keeps its last value.
 */
#include "app/command_line.hpp"

#include <algorithm>
#include <stdexcept>

namespace moraine {

CommandLine::CommandLine(int argc, const char* const* argv, Names switches, Names withValue) {
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (std::ranges::find(switches, option) != switches.end()) {
            _given.insert_or_assign(option, "");
        } else if (std::ranges::find(withValue, option) == withValue.end()) {
            // Thrown before the index moves on, so the next test always reads a known option's
            // value.
            throw std::invalid_argument("Unknown option " + option + " (try --help)");
        } else if (++index < argc && *argv[index] != '\0') {
            _given.insert_or_assign(option, argv[index]);
        } else {
            throw std::invalid_argument(option + " needs a value");
        }
    }
}

}  // namespace moraine
