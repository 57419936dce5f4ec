#pragma once

#include <string>

#include "engine/animation/tween.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "engine/scene/component.hpp"
#include "foundation/config/locations_model.hpp"

namespace engine {
class Button;
class Node;
class Platform;
class SignalBus;
class Text;
}  // namespace engine

namespace moraine {

class ISceneManager;
class IVibrationController;
class LocaleController;
class LockComponent;
class MoraineUserController;
class PopupController;
class PopupPoser;
class RewardController;
class StatisticActionsController;
class ViewManager;

// One location's chest: locked until the location is passed, then jumping until it is claimed.
class ChestPanelItem : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(IVibrationController& vibrationController, RewardController& rewardController,
                   ViewManager& viewManager, ISceneManager& sceneManager,
                   MoraineUserController& userController, StatisticActionsController& actionsController,
                   LocaleController& localeController, PopupController& popupController,
                   engine::SignalBus& signalBus, engine::Platform& platform);

    void Init(const LocationRewardModel& locationReward);
    void UpdateCaption();
    void SetOpenState();
    void SetCloseState();
    // Opens the lock, with its animation once per device, and makes the chest claimable.
    engine::Task<> EnableGlow();
    void DisableGlow();
    void ShakeAnimation();
    void Reset();
    // Claims the reward, also while the lock still opens, or previews it while the chest is locked.
    void GetReward();

    int LevelIndex() const { return _locationReward.LocationIndex; }
    // For the statistics: 0 locked, 1 claimable, 2 claimed.
    int GetStataValue() const;

private:
    void ShowOpen(bool open);
    // Cuts the lock's opening short; nothing unless it is opening.
    void FinishUnlock();
    void Claim();
    std::string PrefsKey() const;

    engine::Ref<engine::Node> _glow;
    engine::Ref<engine::Node> _openChest;
    engine::Ref<engine::Node> _closeChest;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Node> _chest;
    engine::Ref<engine::Text> _text;
    engine::Ref<PopupPoser> _popupPoser;
    engine::Ref<LockComponent> _lock;

    LocationRewardModel _locationReward;
    bool _canGetReward = false;
    bool _rewardClaimed = false;
    bool _lockAnimationShown = false;
    bool _unlocking = false;  // from the chest's set-up until its lock has opened
    engine::Sequence _sequence;
    engine::Subscription _click;

    IVibrationController* _vibrationController = nullptr;
    RewardController* _rewardController = nullptr;
    ViewManager* _viewManager = nullptr;
    ISceneManager* _sceneManager = nullptr;
    MoraineUserController* _userController = nullptr;
    StatisticActionsController* _actionsController = nullptr;
    LocaleController* _localeController = nullptr;
    PopupController* _popupController = nullptr;
    engine::SignalBus* _signalBus = nullptr;
    engine::Platform* _platform = nullptr;
};

}  // namespace moraine
