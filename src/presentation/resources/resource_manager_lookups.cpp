/*
 * Finds assets, data files and levels by name. Look-ups in a group go through StateForLookUp,
 * which loads a missing group on the spot and blocks meanwhile, so callers should have loaded the
 * group beforehand. Data files and levels are sought in the soft update first and among the
 * shipped assets after that. Single assets, levels and prefabs are loaded straight from the
 * catalogue, past the group queue, and their handles are shared with whoever asks or waits.
 */
#include <boost/algorithm/string/erase.hpp>

#include "engine/assets/catalogue.hpp"
#include "engine/core/time.hpp"
#include "online/soft_update/i_soft_update_controller.hpp"
#include "presentation/resources/local_resource.hpp"
#include "presentation/resources/resource_manager.hpp"

using namespace engine;

namespace moraine {
namespace {

// Turns a null asset into an empty optional, so that callers can tell a missing file from an empty
// one.
std::optional<std::string> TextOf(const AssetPtr<TextAsset>& asset) {
    return asset ? std::optional(asset->Text) : std::nullopt;
}

// The address of a shipped level or field file.
std::string LevelAddress(const std::string& fileName) {
    // "level_7.json" becomes "Levels/level_7"; a name without ".json" only gets the prefix.
    return "Levels/" + boost::erase_last_copy(fileName, ".json");
}

}  // namespace

// Null when the group has no state or cannot be loaded.
ResourceManager::State ResourceManager::StateForLookUp(ResourceGroup group, std::string_view what,
                                                       const std::string& name) {
    if (!GroupLoadedCheck(group)) {
        _logger.LogWarn(fmt::format("Failed group check, {} name: {}", what, name));
        ForceLoadGroup(group);
    }
    // Asked again because the forced load can be refused, for a group that is not downloaded, or
    // can fail.
    return IsResourceGroupLoaded(group) ? GetResourceGroup(group) : nullptr;
}

AssetPtr<Asset> ResourceManager::GetAssetByName(AssetKind kind, const std::string& name,
                                                ResourceGroup resourceGroup) {
    const State resource = StateForLookUp(resourceGroup, "gameobject", name);
    // A missing group and a missing name end alike, in one warning and a null result.
    if (resource && resource->ObjectExist(name)) {
        return resource->GetAssetByName(kind, name);
    }
    _logger.LogWarn(fmt::format("No asset found found, group: {}, name: {}", resourceGroup, name));
    return nullptr;
}

Prefab ResourceManager::GetPrefabByName(const std::string& name, ResourceGroup resourceGroup) {
    const State resource = StateForLookUp(resourceGroup, "gameobject", name);
    const Prefab prefab = resource ? resource->GetPrefabByName(name) : Prefab();
    if (!prefab) {
        _logger.LogWarn("There's no object/component " + name + " ");
    }
    return prefab;
}

Prefab ResourceManager::FindPrefabGuarded(const std::string& name, ResourceGroup group) {
    State resource;
    // If the guarded call ends before the assignment, the state stays null and the result is an
    // empty Prefab. The search by name below is outside the guard.
    Guarded([&] { resource = StateForLookUp(group, "gameobject", name); });
    return resource ? resource->GetPrefabByName(name) : Prefab();
}

Prefab ResourceManager::GetPrefabWith(bool (*hasComponent)(const Prefab&), const std::string& name,
                                      ResourceGroup resourceGroup) {
    const Prefab prefab = FindPrefabGuarded(name, resourceGroup);
    if (!prefab) {
        _logger.LogError("Failed load prefab, gameobject name: " + name);
    } else if (!hasComponent(prefab)) {
        // The prefab is returned even without the component; this only reports it, so the caller
        // has to check for itself.
        _logger.LogError("Requested component not found, gameobject name: " + name);
    }
    return prefab;
}

// Returns null when the prefab is not found, in contrast to InstantiateGameObject, which throws.
// componentName serves only the warning.
Node* ResourceManager::InstantiatePrefab(const std::string& name, ResourceGroup resourceGroup, Node* parent,
                                         std::string_view componentName) {
    if (const Prefab prefab = FindPrefabGuarded(name, resourceGroup)) {
        return &prefab.Instantiate(parent);
    }
    _logger.LogWarn(fmt::format("There's no object/component {} {}", name, componentName));
    return nullptr;
}

Node& ResourceManager::InstantiateGameObject(const std::string& gameObjectIdent, ResourceGroup resourceGroup,
                                             Node* parent) {
    const State resource = StateForLookUp(resourceGroup, "gameobject", gameObjectIdent);
    try {
        const Prefab prefab = resource ? resource->GetPrefabByName(gameObjectIdent) : Prefab();
        if (!prefab) {
            // Thrown inside the try so that a missing template and a failing Instantiate are
            // logged in the same place; the bare throw below then passes on the original
            // exception.
            throw std::runtime_error("There is no template " + gameObjectIdent);
        }
        return prefab.Instantiate(parent);
    } catch (const std::exception&) {
        _logger.LogError("Failed instantiate object " + gameObjectIdent);
        throw;
    }
}

AssetPtr<Sprite> ResourceManager::GetSpriteByName(const std::string& name, ResourceGroup resourceGroup) {
    const State resource = StateForLookUp(resourceGroup, "sprite", name);
    return resource ? resource->GetSprite(name) : nullptr;
}

AssetPtr<Sprite> ResourceManager::GetSpriteByNameInAtlas(const std::string& name,
                                                         ResourceGroup resourceGroup) {
    const State resource = StateForLookUp(resourceGroup, "sprite", name);
    return resource ? resource->GetSpriteFromAtlas(name) : nullptr;
}

std::optional<Json> ResourceManager::GetModelByAssetName(const std::string& name,
                                                         ResourceGroup resourceGroup) {
    Log::Info("Load " + name + " config");
    // For "shop" the soft update is asked for "shop.json", then "shop.csv", and the first one
    // present wins. Only then is the shipped asset sought, under the bare name without an
    // extension.
    for (const std::string& fileName : {name + ".json", name + ".csv"}) {
        if (_softUpdateController.IsBound() && _softUpdateController->Has(fileName)) {
            return Json::Parse(_softUpdateController->Get(fileName), fileName);
        }
    }
    const auto asset = GetAssetByName<TextAsset>(name, resourceGroup);
    return asset ? std::optional(Json::Parse(asset->Text, asset->SourceFile)) : std::nullopt;
}

// An empty result means that the soft update has no such file and the caller should go on to the
// shipped one.
std::optional<std::string> ResourceManager::FromSoftUpdate(const std::string& fileName) {
    if (!_softUpdateController.IsBound() || !_softUpdateController->Has(fileName)) {
        return std::nullopt;
    }
    _logger.Log("Return config from soft update! ( " + fileName + " )");
    return _softUpdateController->Get(fileName);
}

std::optional<std::string> ResourceManager::GetDataFile(const std::string& fileName) {
    if (auto text = FromSoftUpdate(fileName)) {
        return text;
    }
    // The soft update knows files by their full name, the group by the name without extension, so
    // "shop.csv" is now sought as "shop". erase_all removes these endings wherever they occur in
    // the name.
    std::string name = fileName;
    boost::erase_all(name, ".json");
    boost::erase_all(name, ".csv");
    if (!GroupLoadedCheck(ResourceGroup::configs)) {
        _logger.LogWarn("Not loaded configs group");
        ForceLoadGroup(ResourceGroup::configs);
    }
    const State configs = GetResourceGroup(ResourceGroup::configs);
    return configs ? TextOf(configs->GetAssetByName<TextAsset>(name)) : std::nullopt;
}

Task<std::optional<std::string>> ResourceManager::GetLevelDataAsync(std::string fileName) {
    if (auto text = FromSoftUpdate(fileName)) {
        co_return text;
    }
    // The name can be moved because nothing below uses it; the soft update was asked first and had
    // no such file.
    co_return co_await GetBuiltInLevelDataAsync(std::move(fileName));
}

bool ResourceManager::HasSoftUpdateFile(const std::string& fileName) const {
    return _softUpdateController.IsBound() && _softUpdateController->Has(fileName);
}

bool ResourceManager::HasLevelData(const std::string& fileName) const {
    // Asks the catalogue by address only, so no level is loaded to answer this.
    return HasSoftUpdateFile(fileName) || _catalogue.Contains(AssetKind::Text, LevelAddress(fileName));
}

Task<std::optional<std::string>> ResourceManager::GetBuiltInLevelDataAsync(std::string fileName) {
    const std::string address = LevelAddress(fileName);
    // A repeated request for the same level shares the handle, whether its load is still running
    // or done. A failed load is started again.
    if (address != _loadLevelOperation.first || _loadLevelOperation.second.Error()) {
        _logger.Log("Load level " + address);
        // Dropped rather than released, so that whoever still waits for the previous level gets it.
        const auto previous =
            std::exchange(_loadLevelOperation, {address, _catalogue.Load<TextAsset>(address)});
        // On the first level there is no earlier handle, and so nothing to log.
        if (previous.second.IsValid()) {
            _logger.Log("Release level " + previous.first);
        }
    }
    // Copied before the wait, since a request for another level may overwrite the pair meanwhile.
    // The copy keeps this caller tied to the level it asked for.
    const LoadHandle handle = _loadLevelOperation.second;
    co_await handle.Completion();
    // An error is thrown only for a level the catalogue does contain. For an unknown address the
    // code goes on to the result, and a null asset there becomes an empty optional.
    if (const auto error = handle.Error(); error && _catalogue.Contains(AssetKind::Text, address)) {
        throw std::runtime_error(*error);
    }
    co_return TextOf(handle.Result<TextAsset>());
}

LoadHandle ResourceManager::LoadSingle(AssetKind kind, const std::string& name) {
    _logger.Log("Load single resource: " + name);
    const LoadHandle handle = _catalogue.Load(kind, name);
    // Not awaited: the caller gets the handle at once and follows the load through it, while the
    // report is written when the load ends.
    ReportSingleLoad(handle, name);
    return handle;
}

// Handle and name are taken by value, because this goes on after LoadSingle has returned.
Task<> ResourceManager::ReportSingleLoad(LoadHandle handle, std::string name) {
    const double start = Time::UnscaledNow();
    co_await handle.Completion();
    if (handle.Succeeded()) {
        _logger.Log(fmt::format("Complete caching single object {}, load time: {}", name,
                                static_cast<float>(Time::UnscaledNow() - start)));
    } else if (handle.IsValid()) {  // one that was released early has not failed
        LogError(name, LogErrorType::LoadSingle, "Fail load");
    }
}

void ResourceManager::ReleaseCachedResource(ICachedResource* resource) {
    if (!resource) {
        return;
    }
    // Read before the release, so the log lines below do not depend on what the resource still
    // knows afterwards.
    const std::string name = resource->ResourceName();
    if (resource->IsValid()) {
        resource->Handle().Release();
        _logger.Log("Release single object " + name);
    } else {
        LogError(name, LogErrorType::ReleaseSingle, "Release fail");
    }
}

Task<Prefab> ResourceManager::LoadPrefab(std::string id) {
    LoadHandle& kept = _loadedPrefabs[id];
    // Calls for the same id share one handle, even while it is loading; only a missing, released
    // or failed one leads to a new load.
    if (!kept.IsValid() || kept.Error()) {
        kept = _catalogue.Load<TemplateAsset>(id);
    }
    // A copy, because kept refers to the map entry, which another call may overwrite during the
    // wait after a failure.
    const LoadHandle handle = kept;
    co_await handle.Completion();
    if (const auto error = handle.Error()) {
        throw std::runtime_error(*error);
    }
    co_return Prefab(handle.Result<TemplateAsset>());
}

}  // namespace moraine
