/*
 * Loads catalogue groups on behalf of named owners and frees a group some time after its last
 * owner has gone. LoadGroups records the owner first, then starts the load or queues it;
 * FrameRoutine takes queued loads one at a time and runs ReleaseUnowned in between. Both work on
 * the shared states in _resources, whose flags mark a group as waiting or loading. Initialize has
 * to finish first, because it creates those states and the maps from scenes, windows and panels to
 * groups.
 */
#include "presentation/resources/resource_manager.hpp"

#include <algorithm>

#include "engine/assets/catalogue.hpp"
#include "engine/core/time.hpp"
#include "foundation/utils/coroutine_helper.hpp"
#include "online/expansions/i_expansion_controller.hpp"
#include "presentation/resources/local_resource.hpp"
#include "presentation/resources/resource_helper.hpp"
#include "presentation/resources/scene_resources.hpp"

using namespace engine;

namespace moraine {
namespace {

// True from queuing until the load ends, whether it ends well or not, so waits built on it also
// finish after a failure.
bool IsPending(const std::shared_ptr<LocalResource>& resource) {
    return resource->LoadInProgress || resource->WaitForLoad;
}

// A handle with an error counts as no load at all, which lets the next request for the group try
// again.
bool NeedsLoad(const LocalResource& resource) {
    return !resource.OperationHandle.IsValid() || resource.OperationHandle.Error();
}

}  // namespace

ResourceManager::ResourceManager(Catalogue& catalogue, CoroutineHelper& coroutineHelper,
                                 Lazy<ISoftUpdateController> softUpdateController,
                                 Lazy<IExpansionController> expansionController,
                                 ILogger<ResourceManager>& logger)
    : _logger(logger),
      _catalogue(catalogue),
      _expansionController(expansionController),
      _softUpdateController(softUpdateController) {
    FrameRoutine().In(coroutineHelper);
}

ResourceManager::~ResourceManager() {
    Cancel();
}

Task<> ResourceManager::Initialize() {
    _sceneResources[Scene::Core] = std::make_unique<CoreSceneResources>(*this);
    _sceneResources[Scene::Meta] = std::make_unique<MetaSceneResources>(*this);
    co_await _catalogue.Initialize();
    for (const ResourceGroup group : EnumValues<ResourceGroup>()) {
        // A group the catalogue lacks gets no state, and later look-ups of it return null.
        if (_catalogue.HasGroup(EnumName(group))) {
            MapTemplates(group);
            _resources.emplace(group, std::make_shared<LocalResource>(group));
        }
    }
}

// Tries each template's simplified name as a scene, then a window, then a panel; the first match
// wins. A template at "Ui/Shop.prefab" is tried as "Shop", and if that is a Window, the window
// maps to this group. When two groups hold the same name, the one mapped last replaces the other.
void ResourceManager::MapTemplates(ResourceGroup group) {
    for (const AssetLocation& location : _catalogue.Locate(EnumName(group))) {
        if (location.Kind != AssetKind::Template) {
            continue;
        }
        const std::string name = ResourceHelper::SimplifyName(location);
        if (const auto scene = FindViewId<Scene>(name)) {
            _scenesResourceGroups[*scene] = group;
        } else if (const auto window = FindViewId<Window>(name)) {
            _windowsResourceGroups[*window] = group;
        } else if (const auto panel = FindViewId<UiPanel>(name)) {
            _panelsResourceGroups[*panel] = group;
        }
    }
}

LocalResources ResourceManager::LoadGroups(const Groups& groups, ResourceSource source,
                                           const std::string& sourceSubType, bool loadWithoutLoadsQueue,
                                           int queueOrder) {
    // Owners are added before any filtering, because a group that is already loaded needs the new
    // owner too: it stops a running release countdown.
    for (const ResourceGroup group : groups) {
        AddOwner(group, GetSourceKey(source, sourceSubType));
    }

    Groups selected;
    for (const ResourceGroup group : groups) {
        if (!IsDownloaded(group)) {
            _logger.Log(fmt::format("{} is not downloaded, please download it first", group));
        } else if (group != ResourceGroup::none && !IsResourceGroupLoaded(group)) {
            selected.push_back(group);
        }
    }

    LocalResources::List result;
    for (const ResourceGroup group : selected) {
        const State resource = GetResourceGroup(group);
        if (!resource) {
            _logger.LogWarn(fmt::format("Group not exist {}", group));
            continue;
        }
        // A group already waiting keeps its place and order, even if this call gives another order
        // or asks to pass the queue by.
        if (!IsPending(resource) && NeedsLoad(*resource)) {
            if (loadWithoutLoadsQueue) {
                LoadResource(resource);
            } else {
                AddToLoadQueue(resource, queueOrder);
            }
        }
        // Groups that another caller has queued or is loading are included, so this caller waits
        // for them as well.
        result.push_back(resource);
    }
    return WaitForResources(std::move(result));
}

void ResourceManager::AddOwner(ResourceGroup group, const std::string& ownerKey) {
    const State resource = GetResourceGroup(group);
    if (!resource) {
        return;
    }
    _logger.Log(fmt::format("Request for cache {}, source: {}", group, ownerKey));
    resource->ReferencesSource.insert(ownerKey);
    // Zero or more is the start time of a countdown; -1 means that none is running.
    if (resource->ReleaseCounterStart >= 0) {
        resource->ReleaseCounterStart = -1;
        _logger.Log(fmt::format("{} stop release countdown timer source: {}", group, ownerKey));
    }
}

bool ResourceManager::IsDownloaded(ResourceGroup group) const {
    return !_expansionController.IsBound() || _expansionController->IsPackDownloaded(group);
}

void ResourceManager::AddToLoadQueue(const State& resource, int order) {
    resource->WaitForLoad = true;
    _resourcesToLoad.push_back({resource, order});
}

void ResourceManager::RemoveFromLoadQueue(LocalResource& resource) {
    resource.WaitForLoad = false;
    std::erase_if(_resourcesToLoad, [&](const QueuedLoad& load) { return load.Resource.get() == &resource; });
}

Task<> ResourceManager::FrameRoutine() {
    for (;;) {
        if (_resourcesToLoad.empty()) {
            co_await NextFrame();
        } else {
            // The lowest Order goes first and, among equals, the one asked for first: orders 5, 1,
            // 1 give the second entry. min returns a copy, so LoadResource can erase the entry it
            // was called with.
            co_await LoadResource(std::ranges::min(_resourcesToLoad, {}, &QueuedLoad::Order).Resource);
        }
        // Since a queued load is awaited above, this sweep pauses while it runs, and a countdown
        // can last longer than RemoveTimeoutSec.
        Guarded([this] { ReleaseUnowned(); });
    }
}

// Whichever way a load begins, it leaves the queue here, so that no group is loaded twice.
Task<> ResourceManager::LoadResource(State resource) {
    const std::string name = EnumName(resource->ResourceGroup);
    RemoveFromLoadQueue(*resource);
    // The local handle is a copy, so the checks below judge this very load even if the state's
    // handle changes meanwhile. The callback holds the state weakly: the state owns the handle,
    // and a strong pointer back could keep both alive.
    const LoadHandle handle = resource->OperationHandle =
        _catalogue.LoadGroup(name, [state = std::weak_ptr(resource)](const AssetPtr<Asset>& asset) {
            if (const State living = state.lock()) {
                living->AfterLoaded(asset);
            }
        });
    // There is no wait between clearing WaitForLoad and setting this flag, so other coroutines do
    // not see the group as idle in between.
    resource->LoadInProgress = true;
    const double start = Time::UnscaledNow();
    _logger.Log("Start caching group " + name);

    co_await handle.Completion();

    if (const auto error = handle.Error()) {
        _logger.LogError(fmt::format("Pack: {} exception: {}", name, *error));
    }
    // Cleared on failure too, or those waiting for the group would wait forever.
    resource->LoadInProgress = false;
    if (handle.Succeeded()) {
        _logger.Log(fmt::format("Complete caching pack {}, load time: {}", name,
                                static_cast<float>(Time::UnscaledNow() - start)));
    } else {
        LogError(name, LogErrorType::LoadGroup, "Fail load");
    }
}

// Works over several passes: a loaded group without owners first gets a start time, and a later
// pass releases it. With a start at 100 and a timeout of 10 it is still kept at 110 and goes in
// the first pass after that.
void ResourceManager::ReleaseUnowned() {
    const auto now = static_cast<float>(Time::UnscaledNow());
    LocalResources::List expired;
    for (const auto& [group, resource] : _resources) {
        if (resource->ReleaseCounterStart >= 0) {
            if (resource->ReleaseCounterStart + RemoveTimeoutSec < now) {
                expired.push_back(resource);
            }
        } else if (resource->ReferencesSource.empty() && resource->IsLoaded()) {
            _logger.Log(fmt::format("{} start release countdown timer", group));
            resource->ReleaseCounterStart = now;
        }
    }
    // ReleaseGroupImmediate puts a new state in the map; the list keeps the old one alive so that
    // its NeedClearCacheAfterRelease can still be read.
    for (const State& resource : expired) {
        ReleaseGroupImmediate(resource->ResourceGroup);
        if (resource->NeedClearCacheAfterRelease && _expansionController.IsBound()) {
            _expansionController->DeletePacksCache(Groups{resource->ResourceGroup});
        }
    }
}

LocalResources ResourceManager::WaitForResources(LocalResources::List resources) {
    // The lambda takes its own copy of the list, which has to happen before the next line moves
    // the list away. An empty list makes the condition false at once.
    Task<> wait = WaitWhile([resources] { return std::ranges::any_of(resources, IsPending); });
    return LocalResources(std::move(resources), std::move(wait));
}

LocalResources ResourceManager::GetAllCurrentLoadingGroups() {
    LocalResources::List resources = AllLocalResources();
    std::erase_if(resources, std::not_fn(IsPending));
    return WaitForResources(std::move(resources));
}

void ResourceManager::ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache,
                                   const std::string& sourceSubType) {
    const State resource = GetResourceGroup(group);
    if (!resource) {
        return;
    }
    const std::string ownerKey = GetSourceKey(source, sourceSubType);
    _logger.Log(fmt::format("Request for release {}, source: {}", group, ownerKey));
    // Only the owner is dropped here; ReleaseUnowned unloads the group later. Source and subtype
    // must be those given to LoadGroups, so that the same key is built.
    resource->ReferencesSource.erase(ownerKey);
    resource->NeedClearCacheAfterRelease |= removeFromCache;
}

void ResourceManager::ReleaseGroupImmediate(ResourceGroup group) {
    const State resource = GetResourceGroup(group);
    if (!resource) {
        _logger.LogWarn(fmt::format("Group {} not exist", group));
    } else if (resource->IsLoaded()) {
        resource->OperationHandle.Release();
        _logger.Log(fmt::format("Group {} has released", group));
        // Replaced rather than reset: the recorded owners go with the old state, and whoever still
        // holds that state has to look the group up again.
        _resources[group] = std::make_shared<LocalResource>(group);
    }
}

bool ResourceManager::IsResourceGroupLoaded(ResourceGroup group) const {
    const State resource = GetResourceGroup(group);
    return resource && resource->IsLoaded();
}

bool ResourceManager::GroupLoadedCheck(ResourceGroup group) {
    if (IsResourceGroupLoaded(group)) {
        return true;
    }
    LogError(EnumName(group), LogErrorType::LoadGroup,
             _resources.contains(group) ? "Not loaded" : "Not exist in dictionary");
    return false;
}

void ResourceManager::ForceLoadGroup(ResourceGroup group) {
    if (!IsDownloaded(group)) {
        _logger.LogWarn(fmt::format("Group {} is not loaded via network", group));
        return;
    }
    _logger.LogWarn(fmt::format("Force load group {}, need to async load in another place", group));
    const State resource = GetResourceGroup(group);
    if (!resource) {
        LogError(EnumName(group), LogErrorType::LoadGroup, "Not exist in dictionary");
        return;
    }
    // A queued group without a valid handle is started here and so leaves the queue; one whose
    // load is running is only waited for.
    if (NeedsLoad(*resource)) {
        LoadResource(resource);
    }
    resource->ReferencesSource.insert(GetSourceKey(ResourceSource::Constant, ""));
    // Blocks the caller until the load ends, and relies on LoadResource having stored the handle
    // before its first wait.
    resource->OperationHandle.WaitForCompletion();
}

ISceneResources* ResourceManager::GetSceneResourceManager(Scene scene) const {
    return _sceneResources.contains(scene) ? _sceneResources.at(scene).get() : nullptr;
}

template <class Id>
ResourceGroup ResourceManager::MappedGroup(const std::map<Id, ResourceGroup>& groups, Id id,
                                           std::string_view what) const {
    if (const auto found = groups.find(id); found != groups.end()) {
        return found->second;
    }
    // A missing mapping throws, unlike the look-up by group, which returns null.
    const std::string message = fmt::format("Not found resource group for {} {}", what, id);
    _logger.LogError(message);
    throw std::runtime_error(message);
}

ResourceGroup ResourceManager::GetResourceGroup(Scene scene) const {
    return MappedGroup(_scenesResourceGroups, scene, "scene");
}

ResourceGroup ResourceManager::GetResourceGroup(Window window) const {
    return MappedGroup(_windowsResourceGroups, window, "window");
}

ResourceGroup ResourceManager::GetResourceGroup(UiPanel panel) const {
    return MappedGroup(_panelsResourceGroups, panel, "panel");
}

std::shared_ptr<LocalResource> ResourceManager::GetResourceGroup(ResourceGroup group) const {
    const auto found = _resources.find(group);
    return found == _resources.end() ? nullptr : found->second;
}

LocalResources::List ResourceManager::AllLocalResources() const {
    LocalResources::List resources;
    for (const auto& [group, resource] : _resources) {
        resources.push_back(resource);
    }
    return resources;
}

void ResourceManager::LogError(std::string_view resourceName, LogErrorType, std::string_view message,
                               Log::Place place) {
    _logger.LogError(fmt::format("Resource name: {}, message: {}", resourceName, message), place);
}

}  // namespace moraine
