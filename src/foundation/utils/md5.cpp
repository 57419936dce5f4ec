/*
 * Hashes text as upper-case MD5 hex, after reducing it to ASCII so that bytes beyond ASCII never
 * reach the hash.
 */
#include "foundation/utils/md5.hpp"

#include "engine/data/digest.hpp"

namespace moraine {

std::string MD5::CreateMD5(std::string_view input) {
    constexpr unsigned char FirstContinuationByte = 0x80;
    constexpr unsigned char FirstLeadByte = 0xC0;

    std::string ascii;
    for (const unsigned char byte : input) {
        if (byte < FirstContinuationByte) {
            ascii += static_cast<char>(byte);
        } else if (byte >= FirstLeadByte) {
            // The lead byte stands for the whole character and its continuation bytes are dropped:
            // C3 A9 adds one "?".
            ascii += '?';
        }
    }
    std::string digest = engine::Md5Hex(ascii);
    for (char& digit : digest) {
        if (digit >= 'a') {
            digit = static_cast<char>(digit - 'a' + 'A');
        }
    }
    return digest;
}

}  // namespace moraine
