#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// Plain UTF-8 text in the node's rectangle. It wraps, and shrinks as far as `MinFontSize` to fit. An axis on
// which the rectangle has no size sets no limit.
class Text : public Graphic {
    ENGINE_COMPONENT(Graphic);

public:
    Text();
    ~Text() override;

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
