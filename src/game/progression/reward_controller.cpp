/*
 * Pays rewards into the user's data and presents them. ApplyReward changes the save and reports
 * the balance, ShowRewardWindow only displays, and ApplyRewardWithWindow joins the two in that
 * order. Currency held back for display is released by source when the window closes. Icons and
 * window objects come from a visual configuration loaded on first use.
 */
#include "game/progression/reward_controller.hpp"

#include <algorithm>

#include "analytics/statistic_actions_controller.hpp"
#include "foundation/user/i_user_controller.hpp"
#include "foundation/user/user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/progression/reward_visual_config.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/rewards/reward_window_params.hpp"
#include "presentation/sound/sound_manager.hpp"
#include "presentation/views/i_view_manager.hpp"

namespace moraine {

RewardController::RewardController(IResourceManager& resourceManager, IUserController& userController,
                                   SoundManager& soundManager, StatisticActionsController& actionsController,
                                   IViewManager& viewManager)
    : _resourceManager(resourceManager),
      _userController(userController),
      _soundManager(soundManager),
      _actionsController(actionsController),
      _viewManager(viewManager) {
    // The user is looked up at each release, not captured now, so the releaser works on whichever
    // user is current then.
    _releasers.push_back(VisualRewardReleaserFactory::Create([this](RewardSource source, float delay) {
        return _userController.User()->UserCurrencyData.ReleaseDelayedCurrencies(source, delay);
    }));
}

// All rewards are applied inside one ChangeBalance call, so several currency rewards give at most
// one event, and a single save follows them.
void RewardController::ApplyReward(const RewardModel& rewardModel, RewardSource rewardSource) {
    ChangeBalance([&] {
        for (const auto& reward : rewardModel.rewards) {
            reward->Apply(*_userController.User(), rewardSource);
        }
    });
    _userController.SaveUserData();
}

// The payment is saved before the window opens and does not depend on its being closed. An empty
// model, or one where no reward answers IsView, shows no window.
void RewardController::ApplyRewardWithWindow(const RewardModel& rewardModel, RewardSource rewardSource,
                                             const RewardWindowOptions& options) {
    ApplyReward(rewardModel, rewardSource);
    if (std::ranges::any_of(rewardModel.rewards, &IReward::IsView)) {
        ShowRewardWindow(rewardModel, rewardSource, options);
    }
}

void RewardController::ShowRewardWindow(const RewardModel& rewardModel, RewardSource rewardSource,
                                        const RewardWindowOptions& options) {
    // The source and the next window are copied because `options` may be a temporary that is gone
    // when the player closes the window. The release comes before the next window is shown.
    const auto onClose = [this, rewardSource, nextWindow = options.OnCloseWindow] {
        ReleaseReward(rewardSource);
        if (nextWindow != Window::Empty) {
            _viewManager.Show(nextWindow);
        }
    };
    _soundManager.Play(SoundManager::AudioClipType::win);
    _viewManager.Show(options.Window, RewardWindowParams{rewardModel, onClose},
                      {.BlockSwitchPanel = options.BlockSwitchPanel,
                       .ForceOpen = options.ForceOpen,
                       .WithHideCurrent = options.WithHideCurrent});
}

void RewardController::ReleaseReward(RewardSource rewardSource, float delay) {
    for (const auto& releaser : _releasers) {
        releaser->ReleaseDelayed(rewardSource, delay);
    }
}

// Only the Hard currency is watched. Going from 100 to 150 sends int1 = 100 and int2 = 150;
// changes that cancel out send nothing. An empty function is allowed and has no effect.
void RewardController::ChangeBalance(const std::function<void()>& predicate) {
    const auto balance = [this] {
        return _userController.User()->UserCurrencyData.GetValue(CurrencyData::Types::Hard);
    };
    const std::int64_t before = balance();
    if (predicate) {
        predicate();
    }
    if (const std::int64_t after = balance(); after != before) {
        _actionsController.SendActionsEvent({.name1 = "balance",
                                             .actionType = "change",
                                             .name2 = engine::EnumName(RewardType::gold),
                                             .int1 = Checked::Narrow<int>(before),
                                             .int2 = Checked::Narrow<int>(after)});
    }
}

// A sprite configured for the reward's type wins; otherwise the reward's view key is looked up in
// the core atlas. Without the configuration the atlas is not tried either.
engine::AssetPtr<engine::Sprite> RewardController::GetSpriteForReward(const IReward& reward) {
    const RewardVisualConfig* config = VisualConfig();
    if (!config) {
        return nullptr;
    }
    engine::AssetPtr<engine::Sprite> icon;
    return config->Dictionary.TryGetValue(reward.Type(), icon)
               ? icon
               : _resourceManager.GetSpriteByNameInAtlas(reward.GetViewKey(), ResourceGroup::core);
}

engine::PrefabOf<RewardWindowObject> RewardController::GetVisual(const IReward& reward) {
    const RewardVisualConfig* config = VisualConfig();
    engine::PrefabOf<RewardWindowObject> visual;
    // The default applies only when the configuration exists but has no entry for this type;
    // without a configuration the result stays empty.
    if (config && !config->UniqueVisuals.TryGetValue(reward.Type(), visual)) {
        visual = config->DefaulVisual;
    }
    return visual;
}

// Only a successful load is kept. While the prefab is missing, each call asks the resource manager
// again, so content that arrives later is picked up.
const RewardVisualConfig* RewardController::VisualConfig() {
    if (!_visualConfig) {
        if (const auto prefab = _resourceManager.GetPrefabByName<RewardVisualConfig>(
                "RewardsVisual", ResourceGroup::configs)) {
            _visualConfig = prefab.Instantiate(nullptr);
        }
    }
    return _visualConfig.Get();
}

}  // namespace moraine
