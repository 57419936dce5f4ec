/*
 * Sorts a group's loaded assets into atlases, sprites and other objects, and answers look-ups from
 * those three stores. AfterLoaded takes one asset at a time and files it by type, under a
 * simplified name except for atlases. Look-ups read only what has been filed so far and start no
 * load.
 */
#include "presentation/resources/local_resource.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "presentation/resources/resource_helper.hpp"

using namespace engine;

namespace moraine {
namespace {

constexpr std::string_view FallbackSprite = "nerfgun";

}  // namespace

void LocalResource::AfterLoaded(const AssetPtr<Asset>& asset) {
    if (!asset) {
        return;
    }
    const std::string name = ResourceHelper::SimplifyName(asset->Name);
    if (const auto atlas = AssetCast<SpriteAtlas>(asset)) {
        _atlases.push_back(atlas);
    } else if (const auto sprite = AssetCast<Sprite>(asset)) {
        // Assignment here and emplace for textures make a real sprite win over a texture of the
        // same name, whichever arrives first.
        _sprites[name] = sprite;
    } else if (const auto texture = AssetCast<Texture>(asset)) {
        const std::shared_ptr<Sprite> whole = Sprite::FromTexture(texture);
        whole->Name = name;
        _sprites.emplace(name, whole);
    } else {
        // A second asset of the same name and kind replaces the first.
        _objects[name][asset->Kind()] = asset;
    }
}

bool LocalResource::ObjectExist(std::string_view objectName) const {
    // Atlases are compared by their full name, the others by the simplified one.
    return _objects.contains(objectName) || _sprites.contains(objectName) ||
           std::ranges::any_of(_atlases, [&](const auto& atlas) { return atlas->Name == objectName; });
}

Prefab LocalResource::GetPrefabByName(std::string_view name) const {
    if (!ObjectExist(name)) {
        Log::Error(fmt::format("No prefab found, group: {}, name: {}", ResourceGroup, name));
        return {};
    }
    // The name may exist and still give no template, for example when it belongs to a sprite,
    // hence the separate error below.
    if (const auto asset = GetAssetByName<TemplateAsset>(name)) {
        return Prefab(asset);
    }
    Log::Error(fmt::format("{} is not GameObject", name));
    return {};
}

AssetPtr<Asset> LocalResource::GetAssetByName(AssetKind kind, std::string_view name) const {
    const auto named = _objects.find(name);
    return named != _objects.end() && named->second.contains(kind) ? named->second.at(kind) : nullptr;
}

AssetPtr<Sprite> LocalResource::GetSprite(std::string_view name) const {
    // Covers single sprites and whole textures; sprites inside atlases are found only through
    // GetSpriteFromAtlas.
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

AssetPtr<Sprite> LocalResource::GetSpriteFromAtlas(std::string_view name) const {
    // Every atlas is searched for the wanted name before the fallback is tried, so a match in the
    // last atlas beats a fallback in the first.
    for (const std::string_view candidate : {name, FallbackSprite}) {
        if (AssetPtr<Sprite> sprite = FindInAtlases(candidate)) {
            return sprite;
        }
    }
    const std::string message = fmt::format("sprite {} not found", name);
    Log::Error(message);
    throw std::runtime_error(message);
}

AssetPtr<Sprite> LocalResource::FindInAtlases(std::string_view name) const {
    // When several atlases hold the name, the one filed first wins.
    for (const AssetPtr<SpriteAtlas>& atlas : _atlases) {
        if (AssetPtr<Sprite> sprite = atlas->GetSprite(name)) {
            return sprite;
        }
    }
    return nullptr;
}

std::vector<AssetPtr<Asset>> LocalResource::GetAllAssets() const {
    std::vector<AssetPtr<Asset>> assets;
    for (const auto& [name, kinds] : _objects) {
        for (const auto& [kind, asset] : kinds) {
            assets.push_back(asset);
        }
    }
    return assets;
}

std::vector<AssetPtr<Sprite>> LocalResource::GetAllSprites() const {
    std::vector<AssetPtr<Sprite>> sprites;
    for (const auto& [name, sprite] : _sprites) {
        sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace moraine
