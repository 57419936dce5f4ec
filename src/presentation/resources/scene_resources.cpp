/*
 * Requests a scene's groups on entering and gives them up on leaving, through the resource
 * manager. Load and Release have to name the same source, since the manager removes an owner by
 * the key it was added under. Release only ends the ownership; the manager decides when to unload.
 */
#include "presentation/resources/scene_resources.hpp"

#include <algorithm>

#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

void CoreSceneResources::Release(Scene nextScene) {
    // Going from Core to Core keeps the groups owned, so they need not be loaded again.
    if (nextScene != Scene::Core) {
        _resourceManager.ReleaseGroups({ResourceGroup::core_icons, ResourceGroup::core_enemies},
                                       ResourceSource::KarstScene);
    }
}

engine::Task<> CoreSceneResources::Load(Scene) {
    // The enemies are requested only after the icons have finished.
    co_await _resourceManager.LoadGroup(ResourceGroup::core_icons, ResourceSource::KarstScene).LoadingTask();
    co_await _resourceManager.LoadGroup(ResourceGroup::core_enemies, ResourceSource::KarstScene)
        .LoadingTask();
}

void BaseMetaSceneResources::Release(Scene) {
    std::vector<ResourceGroup> groups = GetResourceGroups();
    if (groups.empty()) {
        return;
    }
    // Kept groups stay owned by this scene's source: of A, B and C with B kept, only A and C are
    // released.
    for (const ResourceGroup kept : GetMatch3RequestedGroups()) {
        std::erase(groups, kept);
    }
    _resourceManager.ReleaseGroups(groups, CurrentResourceSource());
}

engine::Task<> BaseMetaSceneResources::Load(Scene) {
    return _resourceManager.LoadGroups(GetResourceGroups(), CurrentResourceSource()).LoadingTask();
}

engine::Task<> BaseMetaSceneResources::LoadPacks(ISceneResourcesChecker& sceneResourcesChecker,
                                                 Scene prevScene, ResourceSource source) {
    std::vector<engine::Task<>> loads;
    for (const ResourceGroupSource& pack : sceneResourcesChecker.GetPacksForNextScene(prevScene).second) {
        // pack.Source becomes part of the owner key, and ReleasePacks passes it again to remove
        // that owner.
        loads.push_back(_resourceManager.LoadGroup(pack.ResourceGroup, source, pack.Source).LoadingTask());
    }
    return engine::WhenAll(loads);
}

void BaseMetaSceneResources::ReleasePacks(ISceneResourcesChecker& sceneResourcesChecker, Scene nextScene,
                                          ResourceSource source) {
    for (const ResourceGroupSource& pack : sceneResourcesChecker.GetUnusedPacks(nextScene).second) {
        _resourceManager.ReleaseGroup(pack.ResourceGroup, source, false, pack.Source);
    }
}

}  // namespace moraine
