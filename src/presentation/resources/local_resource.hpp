#pragma once

#include <map>
#include <set>

#include "engine/assets/load_handle.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/scene/prefab.hpp"
#include "presentation/resources/resource_group.hpp"

namespace moraine {

// The state of one resource group: its load, its owners and its content by name.
class LocalResource {
public:
    explicit LocalResource(moraine::ResourceGroup group) : ResourceGroup(group) {}

    bool IsLoaded() const { return OperationHandle.Succeeded(); }
    // Sorts in one asset of the group's load.
    void AfterLoaded(const engine::AssetPtr<engine::Asset>& asset);

    bool ObjectExist(std::string_view objectName) const;
    // Empty, with an error line, when there is no such template.
    engine::Prefab GetPrefabByName(std::string_view name) const;
    engine::AssetPtr<engine::Asset> GetAssetByName(engine::AssetKind kind, std::string_view name) const;
    template <class T>
    engine::AssetPtr<T> GetAssetByName(std::string_view name) const {
        return engine::AssetCast<T>(GetAssetByName(T::StaticKind, name));
    }
    engine::AssetPtr<engine::Sprite> GetSprite(std::string_view name) const;
    // Falls back on the sprite "nerfgun", and throws when that is missing too.
    engine::AssetPtr<engine::Sprite> GetSpriteFromAtlas(std::string_view name) const;
    // All but sprites and atlases.
    std::vector<engine::AssetPtr<engine::Asset>> GetAllAssets() const;
    std::vector<engine::AssetPtr<engine::Sprite>> GetAllSprites() const;

    engine::LoadHandle OperationHandle;
    moraine::ResourceGroup ResourceGroup;
    std::set<std::string> ReferencesSource;  // owner keys
    float ReleaseCounterStart = -1;          // unscaled seconds; negative while no countdown runs
    bool NeedClearCacheAfterRelease = false;
    bool LoadInProgress = false;
    bool WaitForLoad = false;

private:
    engine::AssetPtr<engine::Sprite> FindInAtlases(std::string_view name) const;

    // A template and its skeleton may share a name, so each name holds one asset of each kind.
    std::map<std::string, std::map<engine::AssetKind, engine::AssetPtr<engine::Asset>>, std::less<>> _objects;
    std::map<std::string, engine::AssetPtr<engine::Sprite>, std::less<>> _sprites;
    std::vector<engine::AssetPtr<engine::SpriteAtlas>> _atlases;
};

}  // namespace moraine
