/*
 * Hands string views to the C digest routines and to zlib's CRC-32, whose running value the caller
 * can pass back in.
 */
#include "engine/data/digest.hpp"

#include <md5.h>
#include <sha2.h>
#include <zlib.h>

namespace engine {
namespace {

// crc32_z answers a null buffer with 0, so an empty view must not pass one on, or `crc` would be
// lost.
const std::uint8_t* DataOf(std::string_view bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.empty() ? "" : bytes.data());
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    char text[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(DataOf(bytes), bytes.size(), text);
}

std::string Sha256Hex(std::string_view bytes) {
    char text[SHA256_DIGEST_STRING_LENGTH];
    return SHA256Data(DataOf(bytes), bytes.size(), text);
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
    return static_cast<std::uint32_t>(crc32_z(crc, DataOf(bytes), bytes.size()));
}

}  // namespace engine
