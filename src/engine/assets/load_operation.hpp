#pragma once

#include "engine/assets/catalogue.hpp"

namespace engine {

// What the copies of a `LoadHandle` share. Main thread only.
struct LoadOperation {
    // Ends the operation with what `outcome` returns or throws, unless it has ended already.
    void Settle(const std::function<std::vector<AssetPtr<Asset>>()>& outcome);

    // Does the whole load on the calling thread; empty for a download.
    std::function<std::vector<AssetPtr<Asset>>()> Work;
    Catalogue::AssetCallback OnLoaded;
    Catalogue::ByteCounter Received;
    std::vector<AssetPtr<Asset>> Assets;
    std::optional<std::string> Error;
    bool Done = false;
    bool Released = false;
    TaskSource<> Completion;
};

}  // namespace engine
