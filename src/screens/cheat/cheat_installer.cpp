/*
 * Instantiates the cheat canvas, without a parent, when a scene is shown in a development build.
 */
#include "screens/cheat/cheat_installer.hpp"

#include "engine/assets/catalogue.hpp"
#include "engine/scene/prefab.hpp"
#include "foundation/utils/version_origin.hpp"
#include "presentation/scenes/i_scene_manager.hpp"

namespace moraine {

CheatInstaller::CheatInstaller(ISceneManager& sceneManager) {
    sceneManager.SceneShown.Subscribe(_subscriptions, [this](Scene) {
        // The exchange marks the canvas as installed, so later scenes do not add a second one.
        if (VersionOrigin::IsDevVersion() && !std::exchange(_installed, true)) {
            engine::Prefab(engine::Require<engine::TemplateAsset>("CheatCanvas")).Instantiate(nullptr);
        }
    });
}

}  // namespace moraine
