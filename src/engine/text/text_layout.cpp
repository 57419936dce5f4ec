/*
 * Breaks text into lines and shrinks the font until the result fits. `LayOutText` cleans the
 * characters and calls `LayOutAt` at falling sizes; that splits the text at newlines, takes lines
 * off each paragraph with `FirstLineLength` and records them with `Measure`. Widths are summed in
 * font sizes, so the wrap limit is divided by the font size and the advances need no scaling.
 */
#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <limits>

#include "engine/text/font_face.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

namespace {

constexpr float SingleLineHeight = 1.1f;
constexpr float ShrinkStep = 0.96f;
constexpr float Tolerance = 0.5f;

constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー〜…‥）」』】〕〉》％々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]%";
constexpr std::u32string_view NeverLast = U"（「『【〔〈《([+＋";

bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

// Everything from the CJK radicals upwards counts, so Hangul and emoji break like kana.
bool IsJapanese(char32_t character) {
    return character >= 0x2E80;
}

bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

// A space never starts a line but stays at the end of the one before. A hyphen allows a break only
// before a Latin letter, so "10-20" holds together.
bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsSpace(after) || NeverFirst.find(after) != NeverFirst.npos ||
        NeverLast.find(before) != NeverLast.npos) {
        return false;
    }
    return IsSpace(before) || (before == U'-' && IsLetter(after)) || IsJapanese(before) || IsJapanese(after);
}

// How many characters go on the first line; `cutWord` is set if it has to end within a word.
std::size_t FirstLineLength(std::u32string_view text, FontFace& face, float width, bool& cutWord) {
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && CanBreakBetween(text[at - 1], text[at])) {
            lastBreak = at;
        }
        pen += face.Advance(text[at]);
        // At least one character is always taken, or the loop in `LayOutAt` would not end when the
        // width is tiny. Spaces may overrun, as `Measure` leaves trailing ones out. With advances
        // of 1 and a width of 5, "abc defg" breaks after the space, while "abcdefg" is cut after 5
        // characters.
        if (pen > width && at > 0 && !IsSpace(text[at])) {
            cutWord = cutWord || lastBreak == 0;
            return lastBreak > 0 ? lastBreak : at;
        }
    }
    return text.size();
}

TextLayout::Line Measure(std::u32string_view characters, FontFace& face) {
    TextLayout::Line line{std::u32string(characters)};
    float pen = 0;
    for (const char32_t character : characters) {
        pen += face.Advance(character);
        line.Width = IsSpace(character) ? line.Width : pen;
    }
    return line;
}

TextLayout LayOutAt(std::u32string_view text, const TextFormat& format, float fontSize) {
    const auto limitOf = [](float size) {
        return size > 0 ? size + Tolerance : std::numeric_limits<float>::infinity();
    };
    const Vec2 limit(limitOf(format.Limit.x), limitOf(format.Limit.y));
    // In font sizes: a limit of 200 at size 20 gives 200.5 / 20 = 10.025.
    const float wrapWidth = format.Wrap ? limit.x / fontSize : limitOf(0);

    TextLayout layout{.FontSize = fontSize};
    bool cutWord = false;
    // The `<=` gives empty text one line, and text that ends in a newline an empty last one.
    for (std::size_t start = 0; start <= text.size();) {
        std::u32string_view paragraph = text.substr(start, text.find(U'\n', start) - start);
        start += paragraph.size() + 1;
        do {
            const std::size_t length = FirstLineLength(paragraph, *format.Face, wrapWidth, cutWord);
            layout.Lines.push_back(Measure(paragraph.substr(0, length), *format.Face));
            layout.Size.x = std::max(layout.Size.x, layout.Lines.back().Width * fontSize);
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }
    // There is at least one line, so the subtraction cannot wrap. Three lines with spacing 1 at
    // size 20 are (2 + 1.1) * 20 = 62 high.
    layout.Size.y = ((layout.Lines.size() - 1) * format.LineSpacing + SingleLineHeight) * fontSize;
    layout.Fits = text.empty() || (!cutWord && layout.Size.x <= limit.x && layout.Size.y <= limit.y);
    return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextFormat& format) {
    std::u32string characters = DecodeUtf8(text);
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');

    // The floor of 1 lets the shrinking end. If the text does not fit even at the smallest size,
    // that layout is returned with `Fits` false.
    const float smallest = std::max(format.MinFontSize, 1.f);
    TextLayout layout = LayOutAt(characters, format, format.FontSize);
    while (!layout.Fits && layout.FontSize > smallest) {
        layout = LayOutAt(characters, format, std::max(layout.FontSize * ShrinkStep, smallest));
    }
    return layout;
}

}  // namespace engine
