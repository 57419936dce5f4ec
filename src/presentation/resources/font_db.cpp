/*
 * Indexes a resource's fonts and sprites by name and by hash, and makes them known to the text
 * renderer. Init fills both registries and then installs the two look-ups as the renderer's
 * request hooks. A look-up tries the hash first and the name second, and a hit by name is stored
 * under the requested hash, so the next request finds it directly.
 */
#include "presentation/resources/font_db.hpp"

#include <map>

#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/text/font_registry.hpp"
#include "presentation/resources/local_resource.hpp"

using namespace engine;

namespace moraine {
namespace {

template <class T>
struct Registry {
    void Add(const std::string& name, const AssetPtr<T>& asset) {
        // The name is checked before the hash is stored, so a refused duplicate leaves both maps
        // unchanged.
        if (!ByName.emplace(name, asset).second) {
            throw std::logic_error(name + " is registered already");
        }
        ByHash.emplace(FontDB::HashOf(name), asset);
    }

    AssetPtr<T> Find(int hashCode) const { return ByHash.contains(hashCode) ? ByHash.at(hashCode) : nullptr; }

    // Also makes the asset known under this hash.
    AssetPtr<T> FindByName(const std::string& name, int hashCode) {
        // The check comes first so that a miss adds no null entry to ByHash. The assignment stores
        // the asset and is also the result.
        return ByName.contains(name) ? ByHash[hashCode] = ByName.at(name) : nullptr;
    }

    std::map<std::string, AssetPtr<T>> ByName;
    std::map<int, AssetPtr<T>> ByHash;
};

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        // Changes only the letters A to Z, so "Gem_Red" becomes "gem_red" and other bytes stay as
        // they are.
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return text;
}

}  // namespace

void FontDB::Init(const LocalResource& resource) {
    auto& fonts = PerGame<Registry<FontAsset>>();
    auto& sprites = PerGame<Registry<Sprite>>();
    for (const AssetPtr<Asset>& asset : resource.GetAllAssets()) {
        if (const auto font = AssetCast<FontAsset>(asset)) {
            fonts.Add(font->Name, font);
            FontRegistry::AddFont(font);
        }
    }
    for (const AssetPtr<Sprite>& sprite : resource.GetAllSprites()) {
        // Sprites are stored and hashed in lower case, which GetSpriteAsset relies on when it
        // searches by name. "Gem" and "gem" therefore count as duplicates, and the second makes
        // Add throw. Font names keep their case.
        const std::string name = LowerCase(sprite->Name);
        sprites.Add(name, sprite);
        FontRegistry::AddSprite(HashOf(name), sprite);
    }
    // A text carries its own outline and shadow, so the content has no materials.
    Log::Info(fmt::format("Loaded fonts : {}, materials : 0, sprites : {}", fonts.ByName.size(),
                          sprites.ByName.size()));
    FontRegistry::AddFontRequest(&FontDB::GetFontAsset);
    FontRegistry::AddSpriteRequest(&FontDB::GetSpriteAsset);
}

AssetPtr<FontAsset> FontDB::GetFontAsset(int hashCode, const std::string& fontName) {
    auto& fonts = PerGame<Registry<FontAsset>>();
    if (AssetPtr<FontAsset> font = fonts.Find(hashCode)) {
        return font;
    }
    // The line below is logged once for a given hash, since Find answers from then on.
    if (AssetPtr<FontAsset> font = fonts.FindByName(fontName, hashCode)) {
        Log::Info(fmt::format("Font [{}] {} not found by hashCode. Load by name", hashCode, fontName));
        return font;
    }
    Log::Error(fmt::format("Font [{}] {} not found", hashCode, fontName));
    return nullptr;
}

AssetPtr<Sprite> FontDB::GetSpriteAsset(int hashCode, const std::string& spriteName) {
    auto& sprites = PerGame<Registry<Sprite>>();
    const AssetPtr<Sprite> sprite = sprites.Find(hashCode);
    return sprite ? sprite : sprites.FindByName(LowerCase(spriteName), hashCode);
}

int FontDB::HashOf(std::string_view name) {
    return FontRegistry::HashOf(name);
}

}  // namespace moraine
