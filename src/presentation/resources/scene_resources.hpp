#pragma once

#include "presentation/resources/i_scene_resources.hpp"

namespace moraine {

class IResourceManager;

// The groups of the board and its fights.
class CoreSceneResources : public ISceneResources, public engine::Scope {
public:
    explicit CoreSceneResources(IResourceManager& resourceManager) : _resourceManager(resourceManager) {}

    void Release(Scene nextScene) override;
    engine::Task<> Load(Scene scene) override;

private:
    IResourceManager& _resourceManager;
};

// A home scene's groups, requested together under one owner.
class BaseMetaSceneResources : public ISceneResources {
public:
    explicit BaseMetaSceneResources(IResourceManager& resourceManager) : _resourceManager(resourceManager) {}

    void Release(Scene nextScene) override;
    engine::Task<> Load(Scene scene) final;

protected:
    virtual ResourceSource CurrentResourceSource() const = 0;
    virtual std::vector<ResourceGroup> GetResourceGroups() const = 0;
    // Those among them that `Release` keeps.
    virtual std::vector<ResourceGroup> GetMatch3RequestedGroups() const = 0;

    engine::Task<> LoadPacks(ISceneResourcesChecker& sceneResourcesChecker, Scene prevScene,
                             ResourceSource source);
    void ReleasePacks(ISceneResourcesChecker& sceneResourcesChecker, Scene nextScene, ResourceSource source);

    IResourceManager& _resourceManager;
};

// The home screen needs no group of its own: its controller requests the location's.
class MetaSceneResources : public BaseMetaSceneResources {
public:
    using BaseMetaSceneResources::BaseMetaSceneResources;

protected:
    ResourceSource CurrentResourceSource() const override { return ResourceSource::MetaScene; }
    std::vector<ResourceGroup> GetResourceGroups() const override { return {}; }
    std::vector<ResourceGroup> GetMatch3RequestedGroups() const override { return {}; }
};

}  // namespace moraine
