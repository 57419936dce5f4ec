/*
 * Gives the game one place to ask for assets, by group or one at a time. Groups are shared:
 * callers add and remove owners, and a routine that runs across frames does the queued loading and
 * the delayed unloading. Look-ups by name read from a loaded group and may block to load it first.
 * Levels and prefabs loaded by address lie outside the ownership scheme and have handles of their
 * own.
 */
#pragma once

#include <map>

#include "foundation/logger.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace engine {
class Catalogue;
}

namespace moraine {

class CoroutineHelper;
// Each source includes only the interface it calls: expansions where groups are managed, soft
// updates where files are looked up.
class IExpansionController;
class ISoftUpdateController;

// Keeps one state for each group of the catalogue. Groups and their owners are in resource_manager.cpp;
// look-ups, files and single assets in resource_manager_lookups.cpp.
class ResourceManager : public IResourceManager, public engine::Scope {
public:
    enum class LogErrorType { LoadGroup, LoadSingle, ReleaseGroup, ReleaseSingle };

    // Measured in unscaled time, from the first sweep that finds the group loaded and without
    // owners.
    static constexpr float RemoveTimeoutSec = 10;

    // The catalogue and the logger are kept by reference and must outlive the manager.
    ResourceManager(engine::Catalogue& catalogue, CoroutineHelper& coroutineHelper,
                    engine::Lazy<ISoftUpdateController> softUpdateController,
                    engine::Lazy<IExpansionController> expansionController, ILogger<ResourceManager>& logger);
    ~ResourceManager() override;

    using IResourceManager::GetAssetByName;
    using IResourceManager::GetModelByAssetName;
    using IResourceManager::GetPrefabByName;
    using IResourceManager::IsResourceGroupLoaded;
    using IResourceManager::ReleaseCachedResource;

    engine::Task<> Initialize() override;
    // The owner is source and sourceSubType together, and ReleaseGroup needs the same pair. Lower
    // queueOrder loads earlier. The result can be awaited until the groups are no longer pending,
    // which does not mean that they loaded.
    LocalResources LoadGroups(const Groups& groups, ResourceSource source,
                              const std::string& sourceSubType = "", bool loadWithoutLoadsQueue = false,
                              int queueOrder = DefaultQueueOrder) override;
    LocalResources GetAllCurrentLoadingGroups() override;
    void ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache = false,
                      const std::string& sourceSubType = "") override;
    void ReleaseGroupImmediate(ResourceGroup group) override;
    bool IsResourceGroupLoaded(ResourceGroup group) const override;

    void ReleaseCachedResource(ICachedResource* resource) override;
    // The handle is kept for later calls with the same id; ReleaseUnowned does not touch it.
    engine::Task<engine::Prefab> LoadPrefab(std::string id) override;
    // This declaration would hide the base class's other overloads, such as the typed one used for
    // text assets, without the using lines above.
    engine::AssetPtr<engine::Asset> GetAssetByName(engine::AssetKind kind, const std::string& name,
                                                   ResourceGroup resourceGroup) override;
    engine::Prefab GetPrefabByName(const std::string& name, ResourceGroup resourceGroup) override;
    // Returns a reference, so a missing template is reported by an exception and not by null.
    engine::Node& InstantiateGameObject(const std::string& gameObjectIdent, ResourceGroup resourceGroup,
                                        engine::Node* parent) override;
    engine::AssetPtr<engine::Sprite> GetSpriteByName(const std::string& name,
                                                     ResourceGroup resourceGroup) override;
    engine::AssetPtr<engine::Sprite> GetSpriteByNameInAtlas(const std::string& name,
                                                            ResourceGroup resourceGroup) override;
    std::optional<engine::Json> GetModelByAssetName(const std::string& name,
                                                    ResourceGroup resourceGroup) override;
    std::optional<std::string> GetDataFile(const std::string& fileName) override;
    // The name is taken by value because the coroutine can outlive the caller's string.
    engine::Task<std::optional<std::string>> GetLevelDataAsync(std::string fileName) override;
    engine::Task<std::optional<std::string>> GetBuiltInLevelDataAsync(std::string fileName) override;
    bool HasSoftUpdateFile(const std::string& fileName) const override;
    bool HasLevelData(const std::string& fileName) const override;

    ISceneResources* GetSceneResourceManager(Scene scene) const override;
    ResourceGroup GetResourceGroup(Scene scene) const override;
    ResourceGroup GetResourceGroup(Window window) const override;
    ResourceGroup GetResourceGroup(UiPanel panel) const override;
    // Null for a group without a state, while the three look-ups above throw.
    std::shared_ptr<LocalResource> GetResourceGroup(ResourceGroup group) const override;
    LocalResources::List AllLocalResources() const;

private:
    using State = std::shared_ptr<LocalResource>;

    // Shares the state, so it stays alive while it waits in the queue.
    struct QueuedLoad {
        State Resource;
        int Order = 0;
    };

    engine::LoadHandle LoadSingle(engine::AssetKind kind, const std::string& name) override;

protected:
    // The check comes as a function pointer because a virtual method cannot be a template.
    engine::Prefab GetPrefabWith(bool (*hasComponent)(const engine::Prefab&), const std::string& name,
                                 ResourceGroup resourceGroup) override;

private:
    engine::Node* InstantiatePrefab(const std::string& name, ResourceGroup resourceGroup,
                                    engine::Node* parent, std::string_view componentName) override;

    void MapTemplates(ResourceGroup group);
    template <class Id>
    ResourceGroup MappedGroup(const std::map<Id, ResourceGroup>& groups, Id id, std::string_view what) const;
    void AddOwner(ResourceGroup group, const std::string& ownerKey);
    bool IsDownloaded(ResourceGroup group) const;
    void AddToLoadQueue(const State& resource, int order);
    void RemoveFromLoadQueue(LocalResource& resource);
    engine::Task<> FrameRoutine();
    engine::Task<> LoadResource(State resource);
    void ReleaseUnowned();
    static LocalResources WaitForResources(LocalResources::List resources);

    bool GroupLoadedCheck(ResourceGroup group);
    void ForceLoadGroup(ResourceGroup group);
    State StateForLookUp(ResourceGroup group, std::string_view what, const std::string& name);
    engine::Prefab FindPrefabGuarded(const std::string& name, ResourceGroup group);
    std::optional<std::string> FromSoftUpdate(const std::string& fileName);
    engine::Task<> ReportSingleLoad(engine::LoadHandle handle, std::string name);
    void LogError(std::string_view resourceName, LogErrorType type, std::string_view message,
                  engine::Log::Place place = engine::Log::Place::current());

    ILogger<ResourceManager>& _logger;
    engine::Catalogue& _catalogue;
    // Either controller may be unbound, so IsBound is tested before each use.
    engine::Lazy<IExpansionController> _expansionController;
    engine::Lazy<ISoftUpdateController> _softUpdateController;
    // Entries are replaced on release and not erased, so a group once found in the catalogue keeps
    // having a state.
    std::map<ResourceGroup, State> _resources;
    std::map<Scene, ResourceGroup> _scenesResourceGroups;
    std::map<Window, ResourceGroup> _windowsResourceGroups;
    std::map<UiPanel, ResourceGroup> _panelsResourceGroups;
    std::vector<QueuedLoad> _resourcesToLoad;  // in the order of asking
    std::map<Scene, std::unique_ptr<ISceneResources>> _sceneResources;
    // The address and handle of the latest level asked for; asking for another one overwrites
    // both.
    std::pair<std::string, engine::LoadHandle> _loadLevelOperation;
    // Keyed by the id given to LoadPrefab; an entry with an error is loaded anew on the next call.
    std::map<std::string, engine::LoadHandle> _loadedPrefabs;
};

}  // namespace moraine
