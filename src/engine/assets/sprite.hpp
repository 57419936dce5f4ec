#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/asset.hpp"

namespace engine {

// Every page is built at both scales with one layout, so texture coordinates hold for either.
enum class TextureScale { Full, Half };

// The scale that suits a window showing this many pixels per canvas unit.
constexpr TextureScale TextureScaleFor(float pixelsPerUnit) {
    return pixelsPerUnit > 0.6f ? TextureScale::Full : TextureScale::Half;
}

// RGBA bytes, top row first. Alpha is straight, and colour is bled into transparent edges.
struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;
};

// One page of an atlas. Its pixels are in memory only between decoding and the renderer's upload.
class Texture : public AssetOfKind<AssetKind::Texture> {
public:
    Texture(glm::ivec2 size, std::filesystem::path fullFile, std::filesystem::path halfFile);
    explicit Texture(Pixels pixels);

    // Decodes ahead of the first draw. Callable from any thread.
    void Prepare(TextureScale scale) const;
    // Hands the pixels over, decoding them now unless they were prepared. May be called again, so a renderer
    // can drop a page that it no longer draws, or change scale.
    Pixels TakePixels(TextureScale scale) const;

    const glm::ivec2 Size;                 // at full scale
    mutable std::shared_ptr<void> Handle;  // the renderer's own

private:
    const std::filesystem::path& FileFor(TextureScale scale) const;

    std::filesystem::path _fullFile;  // empty for a texture made in memory
    std::filesystem::path _halfFile;
    mutable std::mutex _mutex;
    mutable Pixels _pixels;
    mutable TextureScale _preparedScale = TextureScale::Full;
    mutable bool _taken = false;
};

// The borders of a sliced sprite that do not stretch, in canvas units.
struct SliceBorders {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool Any() const { return Left > 0 || Top > 0 || Right > 0 || Bottom > 0; }
};

// A picture on a page. Points are in canvas units from the bottom left corner of its rectangle, y up.
struct Sprite : AssetOfKind<AssetKind::Sprite> {
    // A sprite of the whole texture, one unit to the pixel, with its origin in the middle.
    static std::shared_ptr<Sprite> FromTexture(AssetPtr<engine::Texture> texture);

    // The texture coordinates of a point within the trimmed rectangle.
    glm::vec2 UvAt(glm::vec2 point) const {
        return UvMin + (UvMax - UvMin) * (point - TrimMin) / (TrimMax - TrimMin);
    }

    AssetPtr<engine::Texture> Texture;
    glm::vec2 Size{0};
    glm::vec2 Origin{0};
    // The part that is stored; the rest is transparent. A sliced sprite is never trimmed.
    glm::vec2 TrimMin{0};
    glm::vec2 TrimMax{0};
    // The texture coordinates of TrimMin and TrimMax. v runs down the page, so UvMin.y > UvMax.y.
    glm::vec2 UvMin{0, 1};
    glm::vec2 UvMax{1, 0};
    SliceBorders Slice;
    bool IsOpaque = false;  // throughout the trimmed rectangle, so it can be drawn without blending
};

// All sprites of one group.
struct SpriteAtlas : AssetOfKind<AssetKind::Atlas> {
    // Null if there is none of that name.
    AssetPtr<Sprite> GetSprite(std::string_view name) const;

    std::vector<AssetPtr<Sprite>> Sprites;
    // The pages that many sprites share. A big picture has a page of its own, decoded when first drawn.
    std::vector<AssetPtr<Texture>> SharedPages;
};

}  // namespace engine
