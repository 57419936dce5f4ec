/*
 * Declares the controller that tracks content packs by resource group and hands out shared status
 * objects for their downloads. Questions about local and existing packs are answered straight from
 * two sets, whereas a download passes through private coroutines that each take a shared pack
 * record. Those records are also held by the status objects that watch them, so progress is read
 * from the same state that the download works on.
 */
#pragma once

#include <map>
#include <set>

#include "engine/core/container.hpp"
#include "foundation/logger.hpp"
#include "online/expansions/i_expansion_controller.hpp"

namespace engine {
class Catalogue;
class Platform;
}  // namespace engine

namespace moraine {

class IConfigsController;
class IResourceManager;
class ISceneManager;
class IServerController;
class IUserController;
struct Settings;

// Knows which groups of the catalogue are on the device, and downloads the others, one at a time.
class ExpansionController final : public IExpansionController, public engine::Scope {
public:
    // The two managers depend on this controller in their turn.
    ExpansionController(engine::Lazy<IResourceManager> resourceManager,
                        engine::Lazy<ISceneManager> sceneManager, IServerController& serverController,
                        IUserController& userController, IConfigsController& configsController,
                        ILogger<ExpansionController>& logger, engine::Catalogue& catalogue,
                        engine::Platform& platform, const Settings& settings);
    // The body runs before the members are destroyed, so the cancel happens while the maps,
    // loaders and references are still whole.
    ~ExpansionController() override { Cancel(); }

    // The folder of the remote packs on the content host; empty without a host.
    std::string ExpansionsPath() const;
    static std::string GetPlatform() { return "Android"; }

    engine::Task<> Initialize() override;
    std::shared_ptr<RemotePacksStatus> GetAllDownloadInProgress() override;
    std::shared_ptr<RemotePacksStatus> DownloadsPacks(const Groups& expansionsList) override;
    bool IsPackDownloaded(ResourceGroup expansion) const override;
    bool IsPacksDownloaded(const Groups& expansionsList) const override;
    bool IsPackLocal(ResourceGroup expansion) const override { return _localPacks.contains(expansion); }
    // Matches the exact, case-sensitive pack name, unlike its neighbours, which go by group.
    bool IsPackExist(const std::string& packName) const override { return _existingPacks.contains(packName); }
    std::vector<IExpansionsLoader*> GetAllExpansionLoaders() const override;
    float GetPacksSize() const override;
    float GetPacksSizeToLoad(const Groups& packs) const override;
    bool EnoughMemory(float requiredMemory) const override;
    engine::Task<> DeletePacksCache(std::optional<Groups> expansionsList) override;

private:
    using Pack = std::shared_ptr<RemotePackStatus>;

    Pack ScanRemotePack(ResourceGroup group);
    // Null unless the group is a remote pack.
    Pack FindPack(ResourceGroup group) const;
    std::string UrlOf(const std::string& packName) const;
    std::shared_ptr<RemotePacksStatus> Watch(const std::vector<Pack>& packs);
    // Takes the list and the status by value: a coroutine's reference parameters could dangle
    // after its first suspension, while these copies keep the packs alive for the whole wait.
    engine::Task<> WaitForPacks(std::vector<Pack> packs, std::shared_ptr<RemotePacksStatus> status);
    engine::Task<> DownloadPack(Pack pack);
    engine::Task<> Attempt(Pack pack);
    // Not a coroutine, so a plain reference is enough as long as the caller holds the pack during
    // the call.
    void Complete(RemotePackStatus& pack);
    engine::Task<> RecoverFromFailure(Pack pack);
    bool CanDownload() const;

    engine::Lazy<IResourceManager> _resourceManager;
    engine::Lazy<ISceneManager> _sceneManager;
    // This and the other plain references are not owned, so what they refer to must outlive the
    // controller.
    IServerController& _serverController;
    IUserController& _userController;
    IConfigsController& _configsController;
    ILogger<ExpansionController>& _logger;
    engine::Catalogue& _catalogue;
    engine::Platform& _platform;
    const Settings& _settings;

    // One record at most for each group, shared with the statuses given to callers, which may
    // therefore outlive an entry here.
    std::map<ResourceGroup, Pack> _packsStatus;
    std::set<ResourceGroup> _localPacks;
    std::set<std::string> _existingPacks;
    // Owns the loaders, whereas callers of GetAllExpansionLoaders get raw pointers that do not
    // extend their life.
    std::vector<std::unique_ptr<IExpansionsLoader>> _expansionsLoaders;
};

}  // namespace moraine
