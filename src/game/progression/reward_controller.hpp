#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/prefab.hpp"
#include "foundation/models/reward_model.hpp"
#include "game/progression/reward_releaser.hpp"
#include "presentation/views/view_ids.hpp"

namespace engine {
struct Sprite;
}

namespace moraine {

class IResourceManager;
class IUserController;
class IViewManager;
class RewardVisualConfig;
class RewardWindowObject;
class SoundManager;
class StatisticActionsController;

struct RewardWindowOptions {
    bool BlockSwitchPanel = false;
    bool ForceOpen = false;
    bool WithHideCurrent = false;
    moraine::Window Window = Window::RewardWindow;
    moraine::Window OnCloseWindow = Window::Empty;
};

// Pays rewards into the save, reports every change of the balance, and shows what was paid.
class RewardController {
public:
    RewardController(IResourceManager& resourceManager, IUserController& userController,
                     SoundManager& soundManager, StatisticActionsController& actionsController,
                     IViewManager& viewManager);

    void ApplyReward(const RewardModel& rewardModel, RewardSource rewardSource);
    void ApplyRewardWithWindow(const RewardModel& rewardModel, RewardSource rewardSource,
                               const RewardWindowOptions& options = {});
    void ShowRewardWindow(const RewardModel& rewardModel, RewardSource rewardSource,
                          const RewardWindowOptions& options = {});
    // Lets the counters on screen catch up with what was paid under the source.
    void ReleaseReward(RewardSource rewardSource, float delay = 0);
    // Runs `predicate` and reports what it did to the balance.
    void ChangeBalance(const std::function<void()>& predicate);

    // Both are empty when the content has no "RewardsVisual".
    engine::AssetPtr<engine::Sprite> GetSpriteForReward(const IReward& reward);
    engine::PrefabOf<RewardWindowObject> GetVisual(const IReward& reward);

private:
    const RewardVisualConfig* VisualConfig();

    IResourceManager& _resourceManager;
    IUserController& _userController;
    SoundManager& _soundManager;
    StatisticActionsController& _actionsController;
    IViewManager& _viewManager;
    std::vector<std::unique_ptr<IReleaseReward>> _releasers;
    engine::Ref<RewardVisualConfig> _visualConfig;
};

}  // namespace moraine
