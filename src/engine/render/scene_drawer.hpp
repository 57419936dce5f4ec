#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/texture_cache.hpp"

namespace engine {

class Node;

// Draws what the main camera sees with an SDL renderer.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer& renderer) : _renderer(renderer), _textures(renderer) {}

    // Returns the number of draw calls.
    int Draw(Node& root);

private:
    void Record(Node& root);
    void Clear();
    void DrawBackdrop();
    SdlPtr<SDL_Texture> Blurred(const Sprite& sprite);
    void Submit(const Batch& batch);
    void DimWithHoles(const Batch& dimmer);
    // To the paint's reach and clip.
    void SetClip(const Paint& paint);

    SDL_Renderer& _renderer;
    TextureCache _textures;
    DrawList _list;
    SdlPtr<SDL_Texture> _dimTarget;
    glm::ivec2 _dimTargetSize{0};
    AssetPtr<Sprite> _backdropSprite;
    SdlPtr<SDL_Texture> _backdrop;
    int _drawCalls = 0;
};

}  // namespace engine
