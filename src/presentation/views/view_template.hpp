#pragma once

#include <stdexcept>

#include "engine/scene/component.hpp"
#include "presentation/resources/i_resource_manager.hpp"

namespace moraine {

// A copy of the template that is named after a window, panel or scene. Throws if there is no such template
// or its root carries no `T`.
template <class T, class Id>
T& InstantiateView(IResourceManager& resourceManager, Id id, engine::Node& parent) {
    const std::string name = engine::EnumName(id);
    const engine::PrefabOf<T> prefab =
        resourceManager.GetPrefabByName<T>(name, resourceManager.GetResourceGroup(id));
    if (!prefab) {
        throw std::runtime_error(fmt::format("No template {} with a {}", name, engine::TypeName<T>()));
    }
    return prefab.Instantiate(&parent);
}

}  // namespace moraine
