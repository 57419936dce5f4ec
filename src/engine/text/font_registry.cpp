/*
 * Stores each game's fonts and inline sprites in two tables of the same shape. A lookup hashes the
 * name, tries the registered assets and then asks the request hooks. Adding and finding go through
 * the same hash, so a font can be found by the name that it carries.
 */
#include "engine/text/font_registry.hpp"

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/runtime.hpp"

namespace engine {

namespace {

template <class T>
struct Entries {
    // Names themselves are not compared, so two with the same hash count as one.
    std::map<int, AssetPtr<T>> ByHash;
    std::vector<std::function<AssetPtr<T>(int, const std::string&)>> Requests;

    void Add(int hashCode, const AssetPtr<T>& asset, std::string_view name) {
        if (!ByHash.emplace(hashCode, asset).second) {
            throw std::logic_error(std::string(name) + " is registered with the text renderer already");
        }
    }

    AssetPtr<T> Find(std::string_view name) const {
        const int hashCode = FontRegistry::HashOf(name);
        if (const auto found = ByHash.find(hashCode); found != ByHash.end()) {
            return found->second;
        }
        // The first hook with an answer wins. The answer is not stored, so the hooks are asked
        // again next time.
        for (const auto& request : Requests) {
            if (AssetPtr<T> asset = request(hashCode, std::string(name))) {
                return asset;
            }
        }
        return nullptr;
    }
};

}  // namespace

int FontRegistry::HashOf(std::string_view name) {
    // Each step multiplies by 33 and mixes in a byte: "A" gives 65, and "AB" gives 2145 ^ 66 =
    // 2083. Unsigned arithmetic lets long names wrap around, and the cast keeps bytes above 127
    // from turning negative.
    unsigned hash = 0;
    for (const char letter : name) {
        hash = ((hash << 5) + hash) ^ static_cast<unsigned char>(letter);
    }
    return static_cast<int>(hash);
}

void FontRegistry::AddFont(const AssetPtr<FontAsset>& font) {
    PerGame<Entries<FontAsset>>().Add(HashOf(font->Name), font, font->Name);
}

// The caller picks the hash, so `FindSprite` finds the sprite here only under a name for which
// `HashOf` gives the same number.
void FontRegistry::AddSprite(int hashCode, const AssetPtr<Sprite>& sprite) {
    PerGame<Entries<Sprite>>().Add(hashCode, sprite, sprite->Name);
}

void FontRegistry::AddFontRequest(FontRequest request) {
    PerGame<Entries<FontAsset>>().Requests.push_back(std::move(request));
}

void FontRegistry::AddSpriteRequest(SpriteRequest request) {
    PerGame<Entries<Sprite>>().Requests.push_back(std::move(request));
}

AssetPtr<FontAsset> FontRegistry::FindFont(std::string_view name) {
    return PerGame<Entries<FontAsset>>().Find(name);
}

AssetPtr<Sprite> FontRegistry::FindSprite(std::string_view name) {
    return PerGame<Entries<Sprite>>().Find(name);
}

}  // namespace engine
