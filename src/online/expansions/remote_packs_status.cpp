/*
 * Works out how much of a remote pack is on the device, and adds this up over several packs for a
 * progress display. A pack is judged by its cached size until its operation handle is valid, and
 * by the handle from then on. The joint status sums the total size once, in its constructor, while
 * Progress sums the downloaded part anew on each call.
 */
#include "online/expansions/remote_packs_status.hpp"

#include <algorithm>

#include "presentation/resources/resource_group.hpp"

namespace moraine {

float RemotePackStatus::DownloadedSize() const {
    if (!OperationHandle.IsValid()) {
        return CachedSize;
    }
    // Success reports the exact total, so that progress can reach 1 whatever the byte count says.
    // Until then the count is capped: 12582912 bytes are 12 megabytes, but a pack of 10 reports
    // 10.
    return OperationHandle.Succeeded()
               ? TotalSize
               : std::min(TotalSize,
                          static_cast<float>(OperationHandle.DownloadedBytes()) / BytesPerMegabyte);
}

// Sizes cannot tell: an archive may arrive whole and still fail its check.
bool RemotePackStatus::IsPackLoaded() const {
    return OperationHandle.IsValid() ? OperationHandle.Succeeded() : CachedSize > 0;
}

RemotePacksStatus::RemotePacksStatus(PackList packs) : _packsToCheck(std::move(packs)) {
    // The defaults of 1 make an empty status look complete; real sums must start from 0 or they
    // would be 1 too high.
    if (!_packsToCheck.empty()) {
        TotalSize = 0;
        DownloadedSize = 0;
    }
    for (const auto& pack : _packsToCheck) {
        TotalSize += pack->TotalSize;
        DownloadedSize += pack->DownloadedSize();
        PacksNames += engine::EnumName(pack->CurrentPack) + " ";
        pack->Loaded.Subscribe(*this, &RemotePacksStatus::InvokePackLoaded);
    }
}

std::vector<ResourceGroup> RemotePacksStatus::Packs() const {
    std::vector<ResourceGroup> groups;
    for (const auto& pack : _packsToCheck) {
        groups.push_back(pack->CurrentPack);
    }
    return groups;
}

bool RemotePacksStatus::IsPacksLoaded() const {
    // True for an empty list, in line with a Progress of 1.
    return std::ranges::all_of(_packsToCheck, &RemotePackStatus::IsPackLoaded);
}

bool RemotePacksStatus::HasExceptions() const {
    return std::ranges::any_of(_packsToCheck,
                               [](const auto& pack) { return pack->OperationHandle.Error().has_value(); });
}

float RemotePacksStatus::Progress() {
    if (_packsToCheck.empty()) {
        return 1;
    }
    DownloadedSize = 0;
    for (const auto& pack : _packsToCheck) {
        DownloadedSize += pack->DownloadedSize();
    }
    // Packs of 30 and 10 megabytes, the first complete and the second half done, give 35 / 40 =
    // 0.875. The zero check avoids dividing 0 by 0.
    return TotalSize == 0 ? 1 : DownloadedSize / TotalSize;
}

void RemotePacksStatus::InvokePackLoaded(ResourceGroup group) {
    LoadCompleted.Raise(group);
}

}  // namespace moraine
