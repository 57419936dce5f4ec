/*
 * Lays out a string, caches the result and draws it glyph by glyph from the atlas. Drawing,
 * `TextBounds` and `Fits` share one cached layout, limited by the node's rectangle, while
 * `PreferredSize` has its own. The caches compare their inputs on each call, so the public fields
 * can be changed freely and nothing needs to be marked as dirty.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/register.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

ENGINE_REGISTER(Text, Value, Font, FontSize, MinFontSize, Alignment, Wrap, LineSpacing, Outline,
                OutlineColor);

namespace {

// A layout, made anew only when what it was made from changes.
class LayoutMemo {
public:
    // The reference stays valid, but its contents change with the next call that has other inputs.
    const TextLayout& Get(const Text& text, Vec2 limit, float minFontSize) {
        // The font is looked up by name only at the first call and when the name changes.
        if (!_format.Face || _font != text.Font) {
            _font = text.Font;
            _format = {&FontFace::Of(_font)};
        }
        const TextFormat format{_format.Face, text.FontSize, minFontSize, text.LineSpacing, text.Wrap, limit};
        // The text is compared as a view and copied only on a change, so an unchanged text costs
        // no allocation for it.
        if (const std::string_view shown = text.Shown(); format != _format || shown != _value) {
            _format = format;
            _value = shown;
            _layout = LayOutText(_value, _format);
        }
        return _layout;
    }

    FontFace& Face() const { return *_format.Face; }

private:
    std::string _font;
    std::string _value;
    TextFormat _format;
    TextLayout _layout;
};

// The size to rasterise at. Scales go in steps, so that a pulsing text does not fill the atlas, and small
// text is oversampled, so that it stays sharp between pixels.
int RasterSize(float fontSize, float pixelsPerUnit) {
    const float unscaled = Screen::Current().PixelsPerUnit();
    const float steps = std::clamp(std::round(2 * std::log2(pixelsPerUnit / unscaled)), -2.f, 6.f);
    const float pixels = fontSize * unscaled * std::exp2(steps / 2);
    return std::clamp(static_cast<int>(std::max(pixels, std::min(pixels * 1.75f, 56.f))) / 2 * 2, 8, 200);
}

Rect BlockIn(const Rect& area, const TextLayout& layout, Alignment alignment) {
    // A text of width 100 in an area of 300 starts 100 from the left at a fraction of 0.5. If the
    // text is the larger one, the difference is negative and it sticks out on both sides.
    return {area.Min + (area.Size - layout.Size) * AlignmentFractions(alignment), layout.Size};
}

}  // namespace

// Measuring and drawing use different limits; with a single memo they would push each other out
// and lay out anew each time.
struct Text::Cache {
    LayoutMemo Drawn;
    LayoutMemo Preferred;
};

Text::Text() : _cache(std::make_unique<Cache>()) {
    RaycastTarget = false;
}

Text::~Text() = default;

std::string_view Text::Shown() const {
    return LeadingCharacters(Value, MostCharacters);
}

Vec2 Text::PreferredSize(float width) const {
    // Passing `FontSize` as the smallest size rules out shrinking, and the height of 0 sets no
    // limit.
    return _cache->Preferred.Get(*this, {width, 0}, FontSize).Size;
}

Rect Text::TextBounds() const {
    const Rect area = GetNode().LocalRect();
    return BlockIn(area, _cache->Drawn.Get(*this, area.Size, MinFontSize), Alignment);
}

bool Text::Fits() const {
    return _cache->Drawn.Get(*this, GetNode().LocalRect().Size, MinFontSize).Fits;
}

bool Text::HasAllGlyphs() const {
    const FontFace& face = FontFace::Of(Font);
    // Control characters such as line breaks need no glyph.
    return std::ranges::all_of(DecodeUtf8(Shown()),
                               [&face](char32_t c) { return c < U' ' || face.HasGlyph(c); });
}

void Text::Draw(Painter& painter) const {
    if (FontSize <= 0 || (Value.empty() && !ShowCaret)) {
        return;
    }
    const TextLayout& layout = _cache->Drawn.Get(*this, painter.Area().Size, MinFontSize);
    // Valid only after `Get`, which sets the face.
    FontFace& face = _cache->Drawn.Face();
    GlyphAtlas& atlas = GlyphAtlas::Current();
    const Rect block = BlockIn(painter.Area(), layout, Alignment);
    const float size = layout.FontSize;
    const int pixels = RasterSize(size, painter.PixelsPerUnit());

    // Returns where the pen ends.
    const auto drawLines = [&](float outline, engine::Color color) {
        // The pen starts one line too high because each line first moves it down; the first
        // baseline so ends up `Ascent` font sizes below the top of the block.
        Vec2 pen(0, block.Max().y + (LineSpacing - TextLayout::Ascent) * size);
        for (const TextLayout::Line& line : layout.Lines) {
            pen = {block.Min.x + (block.Size.x - line.Width * size) * AlignmentFractions(Alignment).x,
                   pen.y - LineSpacing * size};
            for (const char32_t character : line.Characters) {
                // A character with an empty box, such as a space, is not drawn but still moves the
                // pen.
                if (const Glyph glyph = atlas.Find(face, character, pixels, outline); glyph.Box.Size.x > 0) {
                    painter.DrawGlyph(glyph, pen, size, color);
                }
                pen.x += face.Advance(character) * size;
            }
        }
        return pen;
    };

    if (Outline > 0) {
        // All outlines are drawn before any letter, so none covers its neighbour. The width
        // becomes raster pixels: 4 at `FontSize` 40, rasterised at 60, gives 6, and it shrinks
        // along with the text.
        drawLines(Outline / FontSize * pixels, OutlineColor);
    }
    const Vec2 end = drawLines(0, Color.WithAlpha(1));
    // Unscaled time keeps the caret blinking whatever the game's time scale; it shows for 0.6 of
    // each second.
    if (ShowCaret && std::fmod(Time::UnscaledNow(), 1.0) < 0.6) {
        painter.DrawPatch(nullptr, {{end + Vec2(0.04f, -0.15f) * size, Vec2(0.08f, 1.05f) * size}});
    }
}

}  // namespace engine
