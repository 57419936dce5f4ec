#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/load_handle.hpp"
#include "engine/core/event.hpp"
#include "engine/core/task.hpp"

namespace moraine {

enum class ResourceGroup;

inline constexpr float BytesPerMegabyte = 1048576;

// How much of one remote pack is on the device. Sizes are megabytes.
struct RemotePackStatus {
    float DownloadedSize() const;
    bool IsPackLoaded() const;

    ResourceGroup CurrentPack{};
    float TotalSize = 0;
    float CachedSize = 0;  // 0 or TotalSize
    engine::LoadHandle OperationHandle;
    engine::Task<> DownloadTask;
    engine::Event<ResourceGroup> Loaded;
    bool LoadStarted = false;
    bool InProgress = false;
};

// The joint progress of some packs, for a loading screen. Sizes are megabytes.
class RemotePacksStatus : public engine::Scope {
public:
    using PackList = std::vector<std::shared_ptr<RemotePackStatus>>;

    explicit RemotePacksStatus(PackList packs);

    std::vector<ResourceGroup> Packs() const;
    bool IsPacksLoaded() const;
    bool HasExceptions() const;
    // 0 to 1; also refreshes DownloadedSize.
    float Progress();

    // Ends a frame after every download has.
    engine::Task<> Task;
    engine::Event<ResourceGroup> LoadCompleted;
    engine::Event<> PacksLoadCompleted;
    float TotalSize = 1;
    float DownloadedSize = 1;
    std::string PacksNames;

private:
    void InvokePackLoaded(ResourceGroup group);

    PackList _packsToCheck;
};

}  // namespace moraine
