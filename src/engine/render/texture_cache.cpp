/*
 * Keeps the SDL textures of sprite pages, their grey copies and the glyphs, and fills them on
 * demand. BeginFrame first drops outdated pages; PageOf and GreyCopyOf then share the pages that
 * Load uploads. The cache owns what it hands out, so callers must not keep a page or grey copy
 * past the next BeginFrame.
 */
#include "engine/render/texture_cache.hpp"

#include <SDL_render.h>

#include "engine/core/log.hpp"
#include "engine/text/glyph_atlas.hpp"

namespace engine {

SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int access, int width, int height) {
    SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) {
        ThrowSdlError("Cannot create a texture");
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void TextureCache::BeginFrame(TextureScale scale) {
    // Pages hold pixels taken at the old scale, so all must be loaded again.
    if (std::exchange(_scale, scale) != scale) {
        _pages.clear();
    }
    // Pages are keyed by address: a new texture at a freed one's address would otherwise inherit
    // its page.
    std::erase_if(_pages, [](const auto& page) { return page.second.Source.expired(); });
}

SDL_Texture* TextureCache::PageOf(const Sprite& sprite) {
    return Load(sprite).Colour.get();
}

SDL_Texture* TextureCache::GreyCopyOf(const Sprite& sprite) {
    Page& page = Load(sprite);
    // One copy for each corner on the page, made at the first request.
    const auto [entry, isNew] = page.GreyByCorner.try_emplace({sprite.UvMin.x, sprite.UvMin.y});
    if (isNew && page.Colour) {
        Pixels pixels = ReadBack(*page.Colour, sprite);
        for (auto pixel = pixels.Rgba.begin(); pixel != pixels.Rgba.end(); pixel += 4) {
            // The weights add up to 256, so white stays 255, while pure green becomes 149. Alpha
            // is left alone.
            pixel[0] = pixel[1] = pixel[2] = (77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) / 256;
        }
        entry->second = Upload(pixels);
    }
    return entry->second.get();
}

SDL_Texture* TextureCache::Glyphs() {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    if (std::exchange(_glyphsSize, atlas.PageSize()) != atlas.PageSize()) {
        _glyphs = MakeTexture(_renderer, SDL_TEXTUREACCESS_STATIC, _glyphsSize, _glyphsSize);
    }
    for (const auto& [x, y, coverage] : atlas.TakeUploads()) {
        // White with the coverage as alpha, so that the vertex colour alone colours the text.
        std::vector<std::uint8_t> rgba(coverage.Alpha.size() * 4, 255);
        for (std::size_t pixel = 0; pixel < coverage.Alpha.size(); ++pixel) {
            rgba[pixel * 4 + 3] = coverage.Alpha[pixel];
        }
        const SDL_Rect place{x, y, coverage.Width, coverage.Height};
        SDL_UpdateTexture(_glyphs.get(), &place, rgba.data(), coverage.Width * 4);
    }
    return _glyphs.get();
}

TextureCache::Page& TextureCache::Load(const Sprite& sprite) {
    const auto [entry, isNew] = _pages.try_emplace(sprite.Texture.get());
    Page& page = entry->second;
    // The entry exists before the upload, so a page that fails stays null and is not tried again
    // until it is dropped.
    if (isNew) {
        page.Source = sprite.Texture;
        Guarded([&] { page.Colour = Upload(sprite.Texture->TakePixels(_scale)); });
    }
    return page;
}

// Cheaper than decoding the whole page again.
Pixels TextureCache::ReadBack(SDL_Texture& page, const Sprite& sprite) {
    glm::ivec2 pageSize;
    SDL_QueryTexture(&page, nullptr, nullptr, &pageSize.x, &pageSize.y);
    // The top left corner on the page, where v runs downwards: hence the least u with the v of the
    // sprite's top.
    const glm::ivec2 corner = glm::round(Vec2(sprite.UvMin.x, sprite.UvMax.y) * Vec2(pageSize));
    const glm::ivec2 size =
        glm::max(glm::round(glm::abs(sprite.UvMax - sprite.UvMin) * Vec2(pageSize)), Vec2(1));
    const SDL_Rect source{corner.x, corner.y, size.x, size.y};

    // SDL reads pixels back from the current render target, so the sprite is first copied into
    // one.
    const auto target = MakeTexture(_renderer, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    Pixels pixels{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * 4)};
    SDL_SetRenderTarget(&_renderer, target.get());
    // Blending would mix the sprite with the target's undefined pixels and lose its own alpha.
    SDL_SetTextureBlendMode(&page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&_renderer, &page, &source, nullptr);
    SDL_RenderReadPixels(&_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.Rgba.data(), size.x * 4);
    // The target is now the window, whatever it was before the call.
    SDL_SetRenderTarget(&_renderer, nullptr);
    return pixels;
}

SdlPtr<SDL_Texture> TextureCache::Upload(const Pixels& pixels) {
    auto texture = MakeTexture(_renderer, SDL_TEXTUREACCESS_STATIC, pixels.Width, pixels.Height);
    // The pitch is in bytes, four to a pixel, with no padding between rows.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.Rgba.data(), pixels.Width * 4);
    return texture;
}

}  // namespace engine
