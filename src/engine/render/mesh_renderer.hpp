#pragma once

#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

struct Mesh {
    // Adds the other's triangles, moved by `placement`.
    void Append(const Mesh& other, const Affine& placement = {});

    std::vector<Vec2> Vertices;
    std::vector<Vec2> Uvs;       // fractions of the sprite, y up; (0, 0) where missing
    std::vector<int> Triangles;  // three indices each
};

// Triangles made in code, in plain colour or with a sprite.
class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(Renderer);

public:
    void Draw(Painter& painter) const override;

    engine::Mesh Mesh;
    AssetPtr<engine::Sprite> Sprite;
};

}  // namespace engine
