#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// A malformed sequence, an overlong form or a surrogate becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The start of `text` that holds its first `count` characters, or all of it. It reads no further.
std::string_view LeadingCharacters(std::string_view text, std::size_t count);

}  // namespace engine
