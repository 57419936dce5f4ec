/*
 * Opens fonts through SDL_ttf and supplies glyph advances and coverage bitmaps. Each game keeps
 * one face for each font file, opened on first use. A face has a single current pixel size, which
 * measuring and rasterising share, so both set the size that they need before asking for a glyph.
 * Advances are cached by character, while bitmaps are rendered anew on each call.
 */
#include "engine/text/font_face.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <SDL_ttf.h>

#include "engine/assets/catalogue.hpp"
#include "engine/core/runtime.hpp"
#include "engine/text/font_registry.hpp"

namespace engine {

namespace {

constexpr std::string_view DefaultFont = "Mplus1-Black";
// Advances come in whole pixels, so they are measured at a size where that does not matter.
constexpr int MeasuringSize = 1000;

struct OpenFaces {
    // Keyed by file, so names that lead to the same file share a face. A map keeps its elements in
    // place as it grows, which the references given out by `Of` rely on.
    std::map<std::filesystem::path, FontFace> ByFile;
    AssetPtr<FontAsset> Default;
};

// Expects 32-bit pixels with alpha in the top byte, as blended rendering makes them. The pitch is
// in bytes: with a pitch of 64, pixel (3, 2) is at index 2 * 64 / 4 + 3 = 35.
int AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect InkedArea(const SDL_Surface& surface) {
    // The right and bottom edges are exclusive: ink in columns 2 to 4 gives left 2, right 5 and
    // width 3. Without ink, right stays 0 and the result is an empty rectangle.
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

}  // namespace

FontFace& FontFace::Of(std::string_view fontName) {
    auto& faces = PerGame<OpenFaces>();
    AssetPtr<FontAsset> font = FontRegistry::FindFont(fontName.empty() ? DefaultFont : fontName);
    // The fallback is loaded once, but the registry is asked on every call, so a font registered
    // later takes over from it.
    if (!font && !faces.Default) {
        faces.Default = Require<FontAsset>(DefaultFont);
    }
    const AssetPtr<FontAsset>& chosen = font ? font : faces.Default;
    return faces.ByFile.try_emplace(chosen->File, chosen).first->second;
}

FontFace::FontFace(AssetPtr<FontAsset> font) : _asset(std::move(font)), _pixelSize(MeasuringSize) {
    // SDL_ttf counts its starts, so each face makes one and `Closer` gives it back.
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("Cannot start the text renderer: ") + TTF_GetError());
    }
    const std::string& bytes = _asset->Bytes;
    _font.reset(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, _pixelSize));
    if (!_font) {
        // The deleter does not run for a null font, so the start is given back by hand.
        TTF_Quit();
        throw std::runtime_error("Cannot open the font " + _asset->File.string());
    }
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
}

void FontFace::Closer::operator()(TTF_Font* font) const {
    // The font must be closed while the library is still running.
    TTF_CloseFont(font);
    TTF_Quit();
}

void FontFace::SetPixelSize(int pixelSize) {
    if (std::exchange(_pixelSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(_font.get(), pixelSize);
    }
}

bool FontFace::HasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(_font.get(), character) != 0;
}

float FontFace::Advance(char32_t character) {
    // An advance of 550 at the measuring size is stored as 0.55, which makes 22 pixels at size 40.
    // A failed measurement leaves 0, and that is cached too.
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        SetPixelSize(MeasuringSize);
        int advance = 0;
        TTF_GlyphMetrics32(_font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / MeasuringSize;
    }
    return entry->second;
}

Coverage FontFace::Rasterise(char32_t character, int pixelSize) {
    SetPixelSize(pixelSize);
    // The colour does not matter, as only the alpha is read.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_font.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    // The surface is a line of text, grown to the left and upwards where the glyph reaches out of it.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(_font.get(), character, &minX, nullptr, nullptr, &maxY, nullptr);
    const SDL_Rect ink = InkedArea(*surface);
    // Surface columns count from the pen, or from `minX` if that is negative; rows count down from
    // the ascent, or from `maxY` if that is higher. With `minX` -3, ascent 40, `maxY` 45 and ink
    // from (0, 0), the corner is (-3, 45). A glyph without ink gets zero width and height.
    Coverage coverage{
        ink.w, ink.h, {ink.x + std::min(minX, 0), std::max(TTF_FontAscent(_font.get()), maxY) - ink.y}};
    coverage.Alpha.reserve(ink.w * ink.h);
    for (int y = ink.y; y < ink.y + ink.h; ++y) {
        for (int x = ink.x; x < ink.x + ink.w; ++x) {
            coverage.Alpha.push_back(AlphaAt(*surface, x, y));
        }
    }
    return coverage;
}

}  // namespace engine
