/*
 * Builds the calls for several groups from the single-group ones, and makes the keys that name a
 * group's owners.
 */
#include "presentation/resources/i_resource_manager.hpp"

#include <algorithm>

namespace moraine {

void IResourceManager::ReleaseGroups(const Groups& groups, ResourceSource source, bool removeFromCache,
                                     const std::string& sourceSubType) {
    for (const ResourceGroup group : groups) {
        ReleaseGroup(group, source, removeFromCache, sourceSubType);
    }
}

bool IResourceManager::IsResourceGroupLoaded(const Groups& groups) const {
    // An empty list counts as loaded.
    return std::ranges::all_of(groups, [this](ResourceGroup group) { return IsResourceGroupLoaded(group); });
}

std::string IResourceManager::GetSourceKey(ResourceSource resourceSource, const std::string& subType) {
    // The subtype gives owners of the same source separate keys; without one, the key is the
    // source's name alone.
    return subType.empty() ? engine::EnumName(resourceSource) : fmt::format("{}_{}", resourceSource, subType);
}

}  // namespace moraine
