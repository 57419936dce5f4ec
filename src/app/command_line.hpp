#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace moraine {

// A program's options. Throws std::invalid_argument on an unknown one or a missing value.
class CommandLine {
public:
    using Names = std::initializer_list<std::string_view>;

    CommandLine(int argc, const char* const* argv, Names switches, Names withValue);

    bool Has(const std::string& option) const { return _given.contains(option); }
    // Empty if the option was not given.
    std::string Value(const std::string& option) const { return Has(option) ? _given.at(option) : ""; }

private:
    std::map<std::string, std::string> _given;
};

}  // namespace moraine
