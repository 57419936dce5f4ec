#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/task.hpp"

namespace engine {

struct LoadOperation;

// A load or download of the catalogue. Copies share it; it keeps its assets resident until it is released
// or its last copy is gone.
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<LoadOperation> operation);

    // False when empty or released. Such a handle counts as done, with neither success nor error.
    bool IsValid() const;
    bool IsDone() const;
    bool Succeeded() const;
    std::optional<std::string> Error() const;
    std::uint64_t DownloadedBytes() const;

    // The first asset loaded, or null.
    AssetPtr<Asset> Result() const;
    template <class T>
    AssetPtr<T> Result() const {
        return AssetCast<T>(Result());
    }

    // Ends when the handle is done, whether it succeeded or not.
    Task<> Completion() const;
    // Finishes a load now, on this thread. A download cannot be hurried.
    void WaitForCompletion() const;
    // Instances made from the assets keep what they use alive.
    void Release();

private:
    std::shared_ptr<LoadOperation> _operation;
};

}  // namespace engine
