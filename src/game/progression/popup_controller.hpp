/*
 * Declares the owner of the one small popup on screen. It is driven by the global update and by
 * scene changes as well as by its Show methods, so a popup can vanish without a call from whoever
 * opened it.
 */
#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "foundation/utils/coroutine_helper.hpp"

namespace moraine {

class IResourceManager;
class ISceneManager;
class Popup;
class RewardPopup;
class ViewManager;
struct RewardModel;

// Shows one small popup at a time; a press anywhere else closes it.
class PopupController : public IGlobalUpdatable {
public:
    PopupController(IResourceManager& resourceManager, CoroutineHelper& coroutineHelper,
                    ViewManager& viewManager, ISceneManager& sceneManager);

    // Positions are in the world.
    void ShowPopup(const std::string& title, const std::string& desc, engine::Vec2 pos);
    void ShowRewardPopup(const RewardModel& rewardModel, engine::Vec2 pos);

    void GlobalUpdate() override;

private:
    // Defined in the source file, so it can be instantiated only there.
    template <class T>
    T& Open(engine::PrefabOf<T>& prefab, const char* name, engine::Vec2 pos);
    void Close();

    IResourceManager& _resourceManager;
    ViewManager& _viewManager;
    // Empty until the first popup of the kind is opened, then kept for later ones.
    engine::PrefabOf<Popup> _popupPrefab;
    engine::PrefabOf<RewardPopup> _rewardPopupPrefab;
    engine::Ref<engine::Node> _popup;
    engine::Scope _subscriptions;
};

}  // namespace moraine
