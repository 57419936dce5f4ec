/*
 * Connects the manager to its collaborators and switches what the player can see and touch. The UI
 * follows a mask of locks, while the world layer is a plain on and off.
 */
#include "presentation/views/view_manager.hpp"

#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "presentation/scenes/camera_manager.hpp"
#include "presentation/views/safe_area_component.hpp"

// The canvas and the camera. Windows are in view_manager_windows.cpp, panels in view_manager_panels.cpp.

namespace moraine {

ViewManager::ViewManager(engine::Named<engine::Canvas, "UiCanvas"> canvas, IViewConfig& viewConfig,
                         SafeAreaComponent& safeArea, CameraManager& cameraManager,
                         WindowFactory& windowFactory, ISceneManager& sceneManager,
                         PanelFactory& panelFactory, ILogger<ViewManager>& logger)
    : _canvas(*canvas),
      _viewConfig(viewConfig),
      _safeArea(safeArea),
      _cameraManager(cameraManager),
      _windowFactory(windowFactory),
      _sceneManager(sceneManager),
      _panelFactory(panelFactory),
      _logger(logger) {
    _safeArea.Init(viewConfig);
}

// True lifts the lock and false sets it; the UI is active while no bit is set. From mask 0,
// locking LOADER gives 1 and hides the UI, and unlocking gives 0 again. `force` applies the state
// even if the mask stays the same.
void ViewManager::SetActiveFlag(LOCK_FLAGS flag, bool value, bool force) {
    const std::uint32_t bit = 1u << (static_cast<unsigned>(flag) % 32);
    const std::uint32_t mask = value ? _activeFlag & ~bit : _activeFlag | bit;
    // The new mask is stored before the comparison, so IsActive below already sees it.
    if (std::exchange(_activeFlag, mask) == mask && !force) {
        return;
    }
    _cameraManager.MainCamera().SetLayerVisible(engine::Layer::UI, IsActive());
    _canvas.RaycasterEnabled = IsActive();
}

void ViewManager::SetWorldActiveFlag(bool value) {
    _cameraManager.MainCamera().SetLayerVisible(engine::Layer::World, value);
}

float ViewManager::SafeAreaAspect() const {
    const engine::Vec2 size = _safeArea.GetNode().LocalRect().Size;
    // A safe area without height gives 0 instead of a division by zero; 1080 by 1920 gives 0.5625.
    return size.y > 0 ? size.x / size.y : 0;
}

engine::Node& ViewManager::Instantiate(const engine::Prefab& prefab, engine::Vec2 position, bool isTop) {
    engine::Node& copy = prefab.Instantiate(isTop ? &_safeArea.TopObjects() : &_safeArea.DefaultObjects());
    copy.SetWorldPosition(position);
    return copy;
}

}  // namespace moraine
