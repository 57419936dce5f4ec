/*
 * Opens a popup at a world position and keeps track of the single one on screen. Both Show methods
 * go through Open, which replaces the former popup, then fill the new one before showing it. The
 * popup closes on a press outside it, seen in GlobalUpdate, or when a scene is hidden.
 */
#include "game/progression/popup_controller.hpp"

#include "engine/render/display_list.hpp"
#include "engine/scene/world.hpp"
#include "presentation/input/input_manager.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/rewards/popup.hpp"
#include "presentation/rewards/reward_popup.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_manager.hpp"

namespace moraine {

PopupController::PopupController(IResourceManager& resourceManager, CoroutineHelper& coroutineHelper,
                                 ViewManager& viewManager, ISceneManager& sceneManager)
    : _resourceManager(resourceManager), _viewManager(viewManager) {
    coroutineHelper.AddToGlobalUpdate(*this);
    sceneManager.SceneHidden.Subscribe(_subscriptions, [this](Scene) { Close(); });
}

void PopupController::ShowPopup(const std::string& title, const std::string& desc, engine::Vec2 pos) {
    Popup& popup = Open(_popupPrefab, "Popup", pos);
    popup.Init(title, desc);
    popup.Show();
}

void PopupController::ShowRewardPopup(const RewardModel& rewardModel, engine::Vec2 pos) {
    RewardPopup& popup = Open(_rewardPopupPrefab, "RewardPopup", pos);
    popup.Init(rewardModel);
    popup.Show();
}

void PopupController::GlobalUpdate() {
    if (!_popup || !InputManager::GetMouseButtonDown(0)) {
        return;
    }
    // Built only on a press while a popup is open, which spares the other frames the walk over the
    // scene.
    const engine::DisplayList hitAreas(engine::World::Current().Root(),
                                       engine::DisplayList::Content::HitAreas);
    const engine::Node* hit = hitAreas.HitTest(InputManager::mousePosition());
    // A hit on a child of the popup counts as inside; a press that hits nothing closes it.
    if (!hit || !hit->IsWithin(*_popup)) {
        Close();
    }
}

template <class T>
T& PopupController::Open(engine::PrefabOf<T>& prefab, const char* name, engine::Vec2 pos) {
    if (!prefab) {
        prefab = _resourceManager.GetPrefabByName<T>(name, ResourceGroup::gui);
    }
    T& popup = _viewManager.Instantiate(prefab, pos, true);
    // _popup still names the former popup here. Storing the new node before this call would
    // destroy the popup just made.
    Close();
    _popup = popup.GetNode();
    return popup;
}

void PopupController::Close() {
    if (_popup) {
        _popup->Destroy();
    }
}

}  // namespace moraine
