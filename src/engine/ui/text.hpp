#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// Plain UTF-8 text in the node's rectangle. It wraps, and shrinks as far as `MinFontSize` to fit. An axis on
// which the rectangle has no size sets no limit. It is laid out once for each change of what it shows, which
// is at most `MostCharacters` characters of `Value`: more than a whole screen of the smallest text holds.
class Text : public Graphic {
    ENGINE_COMPONENT(Graphic);

public:
    static constexpr std::size_t MostCharacters = 16384;

    Text();
    ~Text() override;

    // What is laid out and drawn: `Value` up to `MostCharacters`.
    std::string_view Shown() const;
    // At `FontSize`, wrapped to `width` if that is above 0.
    Vec2 PreferredSize(float width = 0) const;
    // The box around the text as it is drawn, in the node's space.
    Rect TextBounds() const;
    bool Fits() const;
    // Whether the font can draw every character.
    bool HasAllGlyphs() const;

    void Draw(Painter& painter) const override;

    std::string Value;
    std::string Font;  // a name for the font registry; empty: the default font
    float FontSize = 48;
    float MinFontSize = 28;
    engine::Alignment Alignment = engine::Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1.25f;  // in font sizes
    float Outline = 0;          // its width at `FontSize`
    engine::Color OutlineColor{0.169f, 0.102f, 0.239f};
    bool ShowCaret = false;  // after the last character

private:
    struct Cache;

    std::unique_ptr<Cache> _cache;
};

}  // namespace engine
