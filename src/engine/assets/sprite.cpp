/*
 * Decodes WebP pages and passes their pixels on to a renderer. Prepare can fill a texture's pixels
 * ahead of time, TakePixels moves them out again, and one mutex covers both, so they can meet on
 * different threads. Sprites refer to such textures and are found by name in their atlas.
 */
#include "engine/assets/sprite.hpp"

#include <algorithm>
#include <utility>

#include <webp/decode.h>

#include "engine/assets/content_file.hpp"

namespace engine {
namespace {

Pixels ReadPage(const std::filesystem::path& file) {
    const std::string bytes = ReadContentFile(file);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    Pixels pixels;
    if (WebPGetInfo(data, bytes.size(), &pixels.Width, &pixels.Height)) {
        // Four bytes a pixel with no padding: a 512 by 256 page has a stride of 2048 and takes
        // 524288 bytes.
        const int stride = pixels.Width * 4;
        pixels.Rgba.resize(static_cast<std::size_t>(stride * pixels.Height));
        if (WebPDecodeRGBAInto(data, bytes.size(), pixels.Rgba.data(), pixels.Rgba.size(), stride)) {
            return pixels;
        }
    }
    throw DataError(file.string() + " is damaged");
}

}  // namespace

Texture::Texture(glm::ivec2 size, std::filesystem::path fullFile, std::filesystem::path halfFile)
    : Size(size), _fullFile(std::move(fullFile)), _halfFile(std::move(halfFile)) {}

Texture::Texture(Pixels pixels) : Size(pixels.Width, pixels.Height), _pixels(std::move(pixels)) {}

void Texture::Prepare(TextureScale scale) const {
    const std::scoped_lock lock(_mutex);
    // Once the pixels were taken, decoding ahead would only leave a copy in memory that may never
    // be collected. Pixels already prepared are kept, even if they are of the other scale.
    if (!_taken && _pixels.Rgba.empty()) {
        _pixels = ReadPage(FileFor(scale));
        _preparedScale = scale;
    }
}

Pixels Texture::TakePixels(TextureScale scale) const {
    const std::scoped_lock lock(_mutex);
    // A texture made in memory has no file to decode again, so it hands out a copy and ignores the
    // scale.
    if (_fullFile.empty()) {
        return _pixels;
    }
    _taken = true;
    Pixels prepared = std::exchange(_pixels, {});
    // Pixels prepared at another scale are dropped: prepared at Half but wanted at Full, the page
    // is decoded anew from the full file.
    return !prepared.Rgba.empty() && _preparedScale == scale ? std::move(prepared) : ReadPage(FileFor(scale));
}

const std::filesystem::path& Texture::FileFor(TextureScale scale) const {
    return scale == TextureScale::Full ? _fullFile : _halfFile;
}

std::shared_ptr<Sprite> Sprite::FromTexture(AssetPtr<engine::Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = texture->Name;
    sprite->Group = texture->Group;
    sprite->Size = sprite->TrimMax = texture->Size;
    // A 64 by 32 texture gets its origin at (32, 16). The default texture coordinates already span
    // the whole page.
    sprite->Origin = sprite->Size / 2.f;
    sprite->Texture = std::move(texture);
    return sprite;
}

AssetPtr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(Sprites, name, &Sprite::Name);
    return found == Sprites.end() ? nullptr : *found;
}

}  // namespace engine
