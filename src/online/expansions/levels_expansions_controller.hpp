#pragma once

#include "online/expansions/base_auto_loader.hpp"
#include "presentation/resources/local_resources.hpp"

namespace moraine {

class IConfigsController;
class IUserController;
struct ExpansionModel;

// The game's pack loader: records in the save which packs are on the device, and loads an arriving one if
// the configuration says so. It fetches none by itself.
class LevelsExpansionsController final : public BaseAutoLoader, public IExpansionsLoader {
public:
    LevelsExpansionsController(IExpansionController& expansionController,
                               engine::Lazy<ISceneManager> sceneManager, IServerController& serverController,
                               IUserController& userController, IConfigsController& configsController,
                               engine::Lazy<IResourceManager> resourceManager);

    using BaseAutoLoader::DownloadRequiredPacks;

    void Init(bool isEditor) override;
    std::vector<ResourceGroup> GetPackToUpdate() const override;
    engine::Task<> AfterPacksPreloaded() override;
    float LoadToMemoryProgress() const override;

private:
    void DownloadRequiredPacks() override {}
    void ExpansionLoaded(ResourceGroup resourceGroup) override;
    void SetLocalPacks();
    bool PackNeedToBeLoadedToMemory(ResourceGroup expansion) const;
    const std::vector<ExpansionModel>& ConfiguredPacks() const;

    std::optional<LocalResources> _localResources;
    IUserController& _userController;
    IConfigsController& _configsController;
};

}  // namespace moraine
