#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "presentation/views/base_viewer_controller.hpp"
#include "presentation/views/view_ids.hpp"

namespace moraine {

class ISceneResources;

struct OpenScene {
    void Set(Scene scene, engine::Ref<BaseViewerController> controller) {
        Type = scene;
        Controller = std::move(controller);
    }

    Scene Type = Scene::NONE;
    engine::Ref<BaseViewerController> Controller;
};

// Opens scenes, directly or behind the loading screen.
class ISceneManager {
public:
    virtual ~ISceneManager() = default;

    virtual const moraine::OpenScene& OpenScene() const = 0;
    Scene CurrentScene() const { return OpenScene().Type; }
    bool CurrentSceneIsMeta() const { return IsSceneIsMeta(CurrentScene()); }
    static bool IsSceneIsMeta(Scene scene) { return scene == Scene::Meta; }
    virtual Scene PreviousScene() const = 0;
    virtual Scene OpeningScene() const = 0;
    virtual Scene LastMetaScene() const = 0;
    virtual Scene PreviousMetaScene() const = 0;

    virtual void DispatchPreShown() = 0;
    virtual engine::Task<> Show(Scene scene, bool needToRestartScene = false) = 0;
    // Behind the loading screen. A request made during a switch is dropped.
    virtual engine::Task<> SwitchSceneAsync(Scene scene,
                                            std::shared_ptr<ISceneResources> resources = nullptr) = 0;
    void SwitchScene(Scene scene, std::shared_ptr<ISceneResources> resources = nullptr) {
        SwitchSceneAsync(scene, std::move(resources));
    }

    BaseViewerController* GetCurrentScene() const { return OpenScene().Controller.Get(); }
    // Null unless the open scene's controller is a `T`.
    template <class T>
    T* GetSceneController() const {
        return dynamic_cast<T*>(GetCurrentScene());
    }

    engine::Event<Scene> SceneShowing;
    engine::Event<Scene> ScenePreShown;  // the scene is built and the loading screen is about to go
    engine::Event<Scene> SceneShown;
    engine::Event<Scene> SceneHidden;
};

}  // namespace moraine
