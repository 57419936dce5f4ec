#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/geometry.hpp"

struct _TTF_Font;

namespace engine {

// How much of each pixel a glyph covers, top row first.
struct Coverage {
    int Width = 0;
    int Height = 0;
    Vec2 TopLeft{0};  // from the pen, y up
    std::vector<std::uint8_t> Alpha;
};

// An open font.
class FontFace {
public:
    // The game's one face of the font that the registry finds under this name (empty: the default font's), or
    // of the renderer's own default font, which the catalogue holds, while the registry finds none.
    static FontFace& Of(std::string_view fontName);

    explicit FontFace(AssetPtr<FontAsset> font);

    bool HasGlyph(char32_t character) const;
    // In font sizes.
    float Advance(char32_t character);
    Coverage Rasterise(char32_t character, int pixelSize);

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };

    void SetPixelSize(int pixelSize);

    AssetPtr<FontAsset> _asset;  // the renderer reads its bytes for as long as the face is open
    std::unique_ptr<_TTF_Font, Closer> _font;
    int _pixelSize;
    std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
