#pragma once

#include "engine/core/container.hpp"
#include "online/expansions/i_expansion_controller.hpp"

namespace moraine {

class IResourceManager;
class ISceneManager;
class IServerController;
enum class Scene;

// Asks its subclass for the packs that it needs whenever the player is at home and online.
class BaseAutoLoader : public engine::Scope {
public:
    virtual ~BaseAutoLoader() = default;

    // Downloads those that are missing and hands each to `ExpansionLoaded`; null when none is missing.
    std::shared_ptr<RemotePacksStatus> DownloadRequiredPacks(std::vector<ResourceGroup> requiredPacks);

protected:
    BaseAutoLoader(IExpansionController& expansionController, engine::Lazy<ISceneManager> sceneManager,
                   IServerController& serverController, engine::Lazy<IResourceManager> resourceManager);

    void BaseInit(bool isEditor);
    virtual void DownloadRequiredPacks() = 0;
    virtual void ExpansionLoaded(ResourceGroup resourceGroup) = 0;

    engine::Lazy<IResourceManager> ResourceManager;
    IExpansionController& ExpansionController;

private:
    void Handler_WorldLoading(Scene scene);
    void Handler_InternetChange(bool internetActive);

    engine::Lazy<ISceneManager> _sceneManager;
    IServerController& _serverController;
};

}  // namespace moraine
