/*
 * Frees each kind of SDL object with its own SDL call when its pointer lets go, and turns SDL
 * failures into exceptions.
 */
#include "engine/render/sdl_handles.hpp"

#include <stdexcept>
#include <string>

#include <SDL_render.h>

namespace engine {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

// Call it right after the failure, before another SDL error replaces the message.
void ThrowSdlError(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace engine
