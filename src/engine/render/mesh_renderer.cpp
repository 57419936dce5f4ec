/*
 * Draws triangles built in code and joins meshes into one. Draw checks the indices, turns uvs into
 * places on the sprite's page, and leaves tint and transform to the painter.
 */
#include "engine/render/mesh_renderer.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/render/painter.hpp"
#include "engine/scene/register.hpp"

namespace engine {

ENGINE_REGISTER(MeshRenderer, Sprite);

void Mesh::Append(const Mesh& other, const Affine& placement) {
    const int first = static_cast<int>(Vertices.size());
    // Fills in missing uvs first; otherwise the other mesh's uvs would fall to vertices that were
    // here before.
    Uvs.resize(Vertices.size(), Vec2(0));
    Uvs.insert(Uvs.end(), other.Uvs.begin(), other.Uvs.end());
    for (const Vec2 vertex : other.Vertices) {
        Vertices.push_back(placement * vertex);
    }
    for (const int index : other.Triangles) {
        Triangles.push_back(first + index);
    }
}

void MeshRenderer::Draw(Painter& painter) const {
    if (std::ranges::any_of(Mesh.Triangles,
                            [this](int i) { return i < 0 || i >= std::ssize(Mesh.Vertices); })) {
        throw std::out_of_range("A triangle of " + GetNode().Path() + " names a vertex that the mesh lacks");
    }
    std::vector<Vertex> vertices;
    for (const Vec2 position : Mesh.Vertices) {
        Vec2 uv = vertices.size() < Mesh.Uvs.size() ? Mesh.Uvs[vertices.size()] : Vec2(0);
        if (Sprite) {
            // Scales the fraction to the sprite's full size, then holds it within the trimmed
            // part, so that no vertex points outside the picture kept there.
            uv = Sprite->UvAt(glm::clamp(uv * Sprite->Size, Sprite->TrimMin, Sprite->TrimMax));
        }
        vertices.push_back({position, uv});
    }
    painter.DrawTriangles(Sprite.get(), vertices, Mesh.Triangles);
}

}  // namespace engine
