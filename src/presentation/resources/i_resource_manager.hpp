#pragma once

#include <optional>

#include "engine/assets/sprite.hpp"
#include "engine/data/binding.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "presentation/resources/cached_resource.hpp"
#include "presentation/resources/i_scene_resources.hpp"
#include "presentation/resources/local_resources.hpp"

namespace moraine {

// The way to all content. A group stays loaded while it has an owner, and for ten seconds more. A look-up in
// a group that is not loaded logs an error, blocks to load it and keeps it for good.
class IResourceManager {
public:
    using Groups = std::vector<ResourceGroup>;

    static constexpr int DefaultQueueOrder = 300;

    virtual ~IResourceManager() = default;

    // Must have ended before the first request for a group.
    virtual engine::Task<> Initialize() = 0;

    // Queued groups load one at a time, lower orders first.
    LocalResources LoadGroup(ResourceGroup group, ResourceSource source,
                             const std::string& sourceSubType = "", bool loadWithoutLoadsQueue = false,
                             int queueOrder = DefaultQueueOrder) {
        return LoadGroups({group}, source, sourceSubType, loadWithoutLoadsQueue, queueOrder);
    }
    virtual LocalResources LoadGroups(const Groups& groups, ResourceSource source,
                                      const std::string& sourceSubType = "",
                                      bool loadWithoutLoadsQueue = false,
                                      int queueOrder = DefaultQueueOrder) = 0;
    virtual LocalResources GetAllCurrentLoadingGroups() = 0;
    void ReleaseGroups(const Groups& groups, ResourceSource source, bool removeFromCache = false,
                       const std::string& sourceSubType = "");
    virtual void ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache = false,
                              const std::string& sourceSubType = "") = 0;
    // Whatever its owners.
    virtual void ReleaseGroupImmediate(ResourceGroup group) = 0;
    virtual bool IsResourceGroupLoaded(ResourceGroup group) const = 0;
    bool IsResourceGroupLoaded(const Groups& groups) const;

    template <class T>
    CachedResource<T> LoadCachedResource(const std::string& name) {
        return CachedResource<T>(LoadSingle(T::StaticKind, name));
    }
    virtual void ReleaseCachedResource(ICachedResource* resource) = 0;
    void ReleaseCachedResource(ICachedResource& resource) { ReleaseCachedResource(&resource); }
    template <class Collection>
    void ReleaseCachedResources(Collection& resources) {
        for (ICachedResource& resource : resources) {
            ReleaseCachedResource(resource);
        }
        resources.clear();
    }
    // By address, from any group; it stays loaded. Fails when it cannot be loaded.
    virtual engine::Task<engine::Prefab> LoadPrefab(std::string id) = 0;

    // The look-ups log and answer null or empty when there is no such asset.
    template <class T>
    engine::AssetPtr<T> GetAssetByName(const std::string& name, ResourceGroup resourceGroup) {
        return engine::AssetCast<T>(GetAssetByName(T::StaticKind, name, resourceGroup));
    }
    virtual engine::AssetPtr<engine::Asset> GetAssetByName(engine::AssetKind kind, const std::string& name,
                                                           ResourceGroup resourceGroup) = 0;
    virtual engine::Prefab GetPrefabByName(const std::string& name, ResourceGroup resourceGroup) = 0;
    template <class T>
    engine::PrefabOf<T> GetPrefabByName(const std::string& name, ResourceGroup resourceGroup) {
        const auto hasComponent = [](const engine::Prefab& prefab) { return prefab.Has<T>(); };
        return engine::PrefabOf<T>(GetPrefabWith(hasComponent, name, resourceGroup));
    }
    // Throws when the copy cannot be made.
    virtual engine::Node& InstantiateGameObject(const std::string& gameObjectIdent,
                                                ResourceGroup resourceGroup, engine::Node* parent) = 0;
    template <class T>
    T* InstantiatePrefabByName(const std::string& name, ResourceGroup resourceGroup, engine::Node* parent) {
        const engine::Node* copy = InstantiatePrefab(name, resourceGroup, parent, engine::TypeName<T>());
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // Logs nothing for a missing sprite.
    virtual engine::AssetPtr<engine::Sprite> GetSpriteByName(const std::string& name,
                                                             ResourceGroup resourceGroup) = 0;
    // Falls back on the group's sprite "nerfgun", and throws when that is missing too.
    virtual engine::AssetPtr<engine::Sprite> GetSpriteByNameInAtlas(const std::string& name,
                                                                    ResourceGroup resourceGroup) = 0;

    // A soft update's file of the same name takes the place of each of these.
    template <class T>
    std::optional<T> GetModelByAssetName(const std::string& name, ResourceGroup resourceGroup) {
        const std::optional<engine::Json> json = GetModelByAssetName(name, resourceGroup);
        return json && !json->IsNull() ? std::optional(engine::FromJson<T>(*json, name)) : std::nullopt;
    }
    virtual std::optional<engine::Json> GetModelByAssetName(const std::string& name,
                                                            ResourceGroup resourceGroup) = 0;
    virtual std::optional<std::string> GetDataFile(const std::string& fileName) = 0;
    virtual engine::Task<std::optional<std::string>> GetLevelDataAsync(std::string fileName) = 0;
    // The shipped level file, whatever the soft update holds.
    virtual engine::Task<std::optional<std::string>> GetBuiltInLevelDataAsync(std::string fileName) = 0;
    virtual bool HasSoftUpdateFile(const std::string& fileName) const = 0;
    // Whether either of the two above would find a level or field file of this name.
    virtual bool HasLevelData(const std::string& fileName) const = 0;

    // Null for a scene without a set.
    virtual ISceneResources* GetSceneResourceManager(Scene scene) const = 0;
    // The group that holds the template of that name; throws when none does.
    virtual ResourceGroup GetResourceGroup(Scene scene) const = 0;
    virtual ResourceGroup GetResourceGroup(Window window) const = 0;
    virtual ResourceGroup GetResourceGroup(UiPanel panel) const = 0;
    // Null when the catalogue does not know the group.
    virtual std::shared_ptr<LocalResource> GetResourceGroup(ResourceGroup group) const = 0;

    static std::string GetSourceKey(ResourceSource resourceSource, const std::string& subType);

protected:
    virtual engine::LoadHandle LoadSingle(engine::AssetKind kind, const std::string& name) = 0;
    virtual engine::Prefab GetPrefabWith(bool (*hasComponent)(const engine::Prefab&), const std::string& name,
                                         ResourceGroup resourceGroup) = 0;
    virtual engine::Node* InstantiatePrefab(const std::string& name, ResourceGroup resourceGroup,
                                            engine::Node* parent, std::string_view componentName) = 0;
};

}  // namespace moraine
