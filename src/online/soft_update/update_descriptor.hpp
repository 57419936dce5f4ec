#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>
#include <fmt/format.h>

namespace moraine {

inline constexpr const char* DescriptorName = "update.json";

// The descriptor, update.json.
struct SoftUpdateJsonWrapper {
    std::string ArchiveName() const { return fmt::format("{}.zip", version); }

    int version = 0;
    bool needValidate = false;
    std::string crc;
};
BOOST_DESCRIBE_STRUCT(SoftUpdateJsonWrapper, (), (version, needValidate, crc))

// Both throw engine::DataError on text that does not fit.
SoftUpdateJsonWrapper ReadDescriptor(std::string_view text);
// The descriptor's "crc": hexadecimal digits, blanks around them allowed.
std::uint64_t ParseCrc(std::string_view text);

}  // namespace moraine
