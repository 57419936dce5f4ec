#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Both are in lower-case hexadecimal.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// Pass an earlier result as `crc` to go on over more bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace engine
