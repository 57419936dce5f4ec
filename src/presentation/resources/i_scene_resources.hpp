#pragma once

#include <utility>
#include <vector>

#include "engine/core/task.hpp"
#include "presentation/resources/resource_group.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

// The groups that one scene needs.
class ISceneResources {
public:
    virtual ~ISceneResources() = default;

    virtual void Release(Scene nextScene) = 0;
    virtual engine::Task<> Load(Scene scene) = 0;
};

// A content pack, and the owner subtype under which it is held.
struct ResourceGroupSource {
    moraine::ResourceGroup ResourceGroup = moraine::ResourceGroup::none;
    std::string Source;
};

// Tells which content packs a change of scene calls for, and which it frees.
class ISceneResourcesChecker {
public:
    using Packs = std::pair<ResourceSource, std::vector<ResourceGroupSource>>;

    virtual ~ISceneResourcesChecker() = default;

    virtual Packs GetPacksForNextScene(Scene prevScene) = 0;
    virtual Packs GetUnusedPacks(Scene nextScene) = 0;
};

}  // namespace moraine
