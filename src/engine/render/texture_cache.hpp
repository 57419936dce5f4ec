#pragma once

#include <map>

#include "engine/assets/sprite.hpp"
#include "engine/render/sdl_handles.hpp"

namespace engine {

// The renderer's copies of atlas pages, grey sprites and glyphs, each made when first drawn.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    // Drops the pages that the game has let go of, and all if the scale has changed.
    void BeginFrame(TextureScale scale);

    // Null if the page cannot be read.
    SDL_Texture* PageOf(const Sprite& sprite);
    // Holds only the stored part of the sprite.
    SDL_Texture* GreyCopyOf(const Sprite& sprite);
    SDL_Texture* Glyphs();

private:
    struct Page {
        std::weak_ptr<const Texture> Source;
        SdlPtr<SDL_Texture> Colour;
        std::map<std::pair<float, float>, SdlPtr<SDL_Texture>> GreyByCorner;
    };

    Page& Load(const Sprite& sprite);
    Pixels ReadBack(SDL_Texture& page, const Sprite& sprite);
    SdlPtr<SDL_Texture> Upload(const Pixels& pixels);

    SDL_Renderer& _renderer;
    TextureScale _scale = TextureScale::Half;
    std::map<const Texture*, Page> _pages;
    SdlPtr<SDL_Texture> _glyphs;
    int _glyphsSize = 0;
};

// A smoothly filtered RGBA texture; `access` is one of SDL's.
SdlPtr<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int access, int width, int height);

}  // namespace engine
