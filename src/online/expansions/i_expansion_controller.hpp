#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/expansions/i_expansions_loader.hpp"
#include "online/expansions/remote_packs_status.hpp"

namespace moraine {

// The content packs: resource groups that are shipped (local) or downloaded on demand (remote).
// No group is a pack before `Initialize`. Sizes are megabytes.
class IExpansionController {
public:
    using Groups = std::vector<ResourceGroup>;

    virtual ~IExpansionController() = default;

    virtual engine::Task<> Initialize() = 0;
    virtual std::shared_ptr<RemotePacksStatus> GetAllDownloadInProgress() = 0;
    // Starts or joins downloads, which retry until they succeed.
    virtual std::shared_ptr<RemotePacksStatus> DownloadsPacks(const Groups& expansionsList) = 0;
    virtual bool IsPackDownloaded(ResourceGroup expansion) const = 0;
    virtual bool IsPacksDownloaded(const Groups& expansionsList) const = 0;
    virtual bool IsPackLocal(ResourceGroup expansion) const = 0;
    virtual bool IsPackExist(const std::string& packName) const = 0;
    virtual std::vector<IExpansionsLoader*> GetAllExpansionLoaders() const = 0;
    virtual float GetPacksSize() const = 0;
    virtual float GetPacksSizeToLoad(const Groups& packs) const = 0;
    virtual bool EnoughMemory(float requiredMemory) const = 0;
    virtual engine::Task<> DeletePacksCache(std::optional<Groups> expansionsList) = 0;

    // The first loader that is a T, or null.
    template <class T>
    T* GetExpansionLoader() const {
        for (IExpansionsLoader* loader : GetAllExpansionLoaders()) {
            if (T* match = dynamic_cast<T*>(loader)) {
                return match;
            }
        }
        return nullptr;
    }

    // A pack's download has succeeded.
    engine::Event<ResourceGroup> LoadedCallback;
};

}  // namespace moraine
