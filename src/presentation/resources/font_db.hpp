#pragma once

#include "engine/assets/sprite.hpp"

namespace moraine {

class LocalResource;

// The fonts and inline pictures of the fonts group, by name and by the hash of it, for the length of a game.
// It makes them known to the text renderer and answers its requests for what the renderer does not know.
class FontDB {
public:
    // Throws when a name is registered already.
    static void Init(const LocalResource& resource);

    // The renderer's request hooks. Null, with an error line, when there is none.
    static engine::AssetPtr<engine::FontAsset> GetFontAsset(int hashCode, const std::string& fontName);
    // The name's case does not matter. Null when there is none.
    static engine::AssetPtr<engine::Sprite> GetSpriteAsset(int hashCode, const std::string& spriteName);

    // The renderer's name hash.
    static int HashOf(std::string_view name);
};

}  // namespace moraine
