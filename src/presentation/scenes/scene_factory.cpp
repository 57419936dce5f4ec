/*
 * Instantiates a scene's template under the scenes' parent node and returns its controller. The
 * scene manager calls Create while opening any scene but `NONE`, and shows the controller it gets.
 */
#include "presentation/scenes/scene_factory.hpp"

#include "presentation/views/base_viewer_controller.hpp"
#include "presentation/views/view_template.hpp"

namespace moraine {

SceneFactory::SceneFactory(IResourceManager& resourceManager,
                           engine::Named<engine::Node, "ScenesParent"> scenesParent)
    : _resourceManager(resourceManager), _scenesParent(*scenesParent) {}

BaseViewerController& SceneFactory::Create(Scene scene) {
    return InstantiateView<BaseViewerController>(_resourceManager, scene, *_scenesParent);
}

}  // namespace moraine
