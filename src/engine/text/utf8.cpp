/*
 * Converts between UTF-8 and code points, and cuts a string after a number of characters.
 * `LeadingCharacters` steps through bytes just as `DecodeUtf8` does, so both count malformed input
 * alike. `EncodeUtf8` does not check its code points.
 */
#include "engine/text/utf8.hpp"

#include <bit>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    std::u32string decoded;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the sequence length: 0 for ASCII, 1 for a stray continuation
        // byte. The bytes E3 81 82 have length 3 and join as 3, 1 and 2 to U+3042.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a broken character does not
        // swallow the next one.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        // An overlong form would let a byte such as '/' pass under another spelling.
        constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        // The length test also keeps the index within the table.
        const bool shortest = length == 0 || (length <= 4 && character >= Least[length]);
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        decoded += whole && shortest && !surrogate && character <= 0x10FFFF ? character : Replacement;
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast keeps the low byte of the shifted mask. U+3042 has a tail of 2, so E0 | 3 gives
        // the lead E3.
        encoded += static_cast<char>(tail == 0 ? character : 0xFF80 >> tail | character >> 6 * tail);
        for (int byte = tail - 1; byte >= 0; --byte) {
            encoded += static_cast<char>(0x80 | (character >> 6 * byte & 0x3F));
        }
    }
    return encoded;
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (; at < text.size() && count > 0; --count) {
        // As the decoder reads: a lead byte and as many continuation bytes as it announces.
        const int length = std::countl_one(static_cast<unsigned char>(text[at++]));
        for (int read = 1; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            ++at;
        }
    }
    return text.substr(0, at);
}

}  // namespace engine
