#pragma once

#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

// Names a template whose root carries a `T`, without loading it.
template <class T>
class BaseAssetReference {
public:
    BaseAssetReference(moraine::ResourceGroup resourceGroup, std::string resourceName)
        : _resourceGroup(resourceGroup), _resourceName(std::move(resourceName)) {}

    moraine::ResourceGroup ResourceGroup() const { return _resourceGroup; }
    const std::string& RuntimeKey() const { return _resourceName; }
    // It refers by name, never by path.
    bool ValidateAsset(std::string_view /*path*/) const { return false; }

    engine::PrefabOf<T> GetAsset(IResourceManager& resourceManager) const {
        return resourceManager.GetPrefabByName<T>(_resourceName, _resourceGroup);
    }

private:
    moraine::ResourceGroup _resourceGroup;
    std::string _resourceName;
};

}  // namespace moraine
