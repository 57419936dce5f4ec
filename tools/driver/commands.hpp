#pragma once

#include <iosfwd>

namespace moraine {

class Driver;

// Answers each line with one line of JSON, until "quit" or the end of the input.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace moraine
