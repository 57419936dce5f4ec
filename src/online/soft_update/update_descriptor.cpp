/*
 * Turns the descriptor's JSON and its checksum text into values, and reports unusable input as
 * `engine::DataError`.
 */
#include "online/soft_update/update_descriptor.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/data/binding.hpp"

namespace moraine {

SoftUpdateJsonWrapper ReadDescriptor(std::string_view text) {
    // The optional lets a bare JSON `null` parse, so that it can be refused by name below.
    const auto descriptor = engine::ParseJson<std::optional<SoftUpdateJsonWrapper>>(text, DescriptorName);
    if (!descriptor) {
        throw engine::DataError(fmt::format("{} is null", DescriptorName));
    }
    return *descriptor;
}

std::uint64_t ParseCrc(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    // For text of blanks only, npos + 1 wraps to 0 and leaves nothing, which `from_chars` then
    // rejects.
    std::string_view digits = text.substr(0, text.find_last_not_of(Blanks) + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(Blanks), digits.size()));
    std::uint64_t crc = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), crc, 16);
    // " 1F " gives 31; "0x1F" fails because parsing stops at the x.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw engine::DataError(
            fmt::format("{}: the crc \"{}\" is no hexadecimal number", DescriptorName, text));
    }
    return crc;
}

}  // namespace moraine
