#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset.hpp"
#include "engine/assets/sprite.hpp"

namespace engine {

// Where the text renderer finds the fonts and inline pictures that texts name: registered ones by the hash of
// their names, any other from the request hooks, in the order that they were added.
class FontRegistry {
public:
    using FontRequest = std::function<AssetPtr<FontAsset>(int hashCode, const std::string& name)>;
    using SpriteRequest = std::function<AssetPtr<Sprite>(int hashCode, const std::string& name)>;

    // The renderer's name hash.
    static int HashOf(std::string_view name);

    // Under the hash of the font's name. Throws when the hash is taken already.
    static void AddFont(const AssetPtr<FontAsset>& font);
    static void AddSprite(int hashCode, const AssetPtr<Sprite>& sprite);
    static void AddFontRequest(FontRequest request);
    static void AddSpriteRequest(SpriteRequest request);

    // Null when neither the registry nor a hook has it.
    static AssetPtr<FontAsset> FindFont(std::string_view name);
    static AssetPtr<Sprite> FindSprite(std::string_view name);
};

}  // namespace engine
