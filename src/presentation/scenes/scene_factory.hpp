#pragma once

#include "engine/core/container.hpp"
#include "engine/scene/node.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

class BaseViewerController;
class IResourceManager;

// Makes a scene from the template named after it; throws if there is none.
class SceneFactory {
public:
    SceneFactory(IResourceManager& resourceManager, engine::Named<engine::Node, "ScenesParent"> scenesParent);
    virtual ~SceneFactory() = default;

    virtual BaseViewerController& Create(Scene scene);

private:
    IResourceManager& _resourceManager;
    engine::Ref<engine::Node> _scenesParent;
};

}  // namespace moraine
