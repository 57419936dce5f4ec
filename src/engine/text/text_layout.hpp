#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.hpp"

namespace engine {

class FontFace;

struct TextFormat {
    FontFace* Face = nullptr;
    float FontSize = 0;
    float MinFontSize = 0;
    float LineSpacing = 1;
    bool Wrap = true;
    Vec2 Limit{0};  // none on an axis where it is 0

    bool operator==(const TextFormat&) const = default;
};

// A text broken into lines, at the largest size that fits.
struct TextLayout {
    struct Line {
        std::u32string Characters;
        float Width = 0;  // in font sizes, without trailing spaces
    };

    // From the top of the text to the first baseline, in font sizes. It centres capitals and kana in a line.
    static constexpr float Ascent = 0.92f;

    std::vector<Line> Lines;
    float FontSize = 0;
    Vec2 Size{0};
    bool Fits = true;  // within the limit, and with no word cut in two
};

// Lines break after spaces and hyphens, and between Japanese characters other than those that may not begin
// or end a line.
TextLayout LayOutText(std::string_view text, const TextFormat& format);

}  // namespace engine
