/*
 * Drives one chest through locked, unlocking, claimable and claimed. Init binds it to a location,
 * then the panel picks the open or closed look and calls EnableGlow for a chest that can be
 * claimed. That either starts the jumping at once or plays the lock's opening first, and both ways
 * end in ShakeAnimation, which makes the chest claimable. A tap cuts the opening short, claims the
 * reward, records it in the user's state and has the whole panel rebuilt.
 */
#include "screens/home/chests/chest_panel_item.hpp"

#include <utility>

#include <fmt/format.h>

#include "analytics/external/i_vibration_controller.hpp"
#include "analytics/statistic_actions_controller.hpp"
#include "engine/core/geometry.hpp"
#include "engine/core/signal_bus.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/models/meta_tabs.hpp"
#include "foundation/models/reward_types.hpp"
#include "foundation/user/moraine_user_controller.hpp"
#include "foundation/user/moraine_user_data.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "game/progression/popup_controller.hpp"
#include "game/progression/reward_controller.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/rewards/popup.hpp"
#include "presentation/scenes/i_scene_manager.hpp"
#include "presentation/views/view_ids.hpp"
#include "presentation/views/view_manager.hpp"
#include "screens/home/home_statistics.hpp"
#include "screens/home/widgets/lock_component.hpp"
#include "tutorial/tutorial_signals.hpp"

namespace moraine {

namespace tween = engine::tween;

namespace {

constexpr float UnlockDelay = 0.5f;
constexpr float RebuildDelay = 0.3f;
constexpr float JumpHeight = 20;

// Outlives the panel that it replaces.
engine::Task<> RebuildChestPanel(ViewManager& viewManager, ISceneManager& sceneManager) {
    viewManager.Hide(UiPanel::MetaChestsPanel);
    co_await engine::Delay(RebuildDelay);
    // The player may have left the home scene or opened the upgrades window during the delay, and
    // then the panel must not come back.
    if (sceneManager.CurrentSceneIsMeta() && !viewManager.IsShowing(Window::UpgradesWindow)) {
        viewManager.Show(UiPanel::MetaChestsPanel);
    }
}

}  // namespace

ENGINE_REGISTER(ChestPanelItem, _glow, _openChest, _closeChest, _button, _chest, _text, _popupPoser, _lock);

void ChestPanelItem::Construct(IVibrationController& vibrationController, RewardController& rewardController,
                               ViewManager& viewManager, ISceneManager& sceneManager,
                               MoraineUserController& userController,
                               StatisticActionsController& actionsController,
                               LocaleController& localeController, PopupController& popupController,
                               engine::SignalBus& signalBus, engine::Platform& platform) {
    _vibrationController = &vibrationController;
    _rewardController = &rewardController;
    _viewManager = &viewManager;
    _sceneManager = &sceneManager;
    _userController = &userController;
    _actionsController = &actionsController;
    _localeController = &localeController;
    _popupController = &popupController;
    _signalBus = &signalBus;
    _platform = &platform;
}

void ChestPanelItem::Init(const LocationRewardModel& locationReward) {
    // Stored first, because the caption and the preferences key below are both built from its
    // location index.
    _locationReward = locationReward;
    // Ends the subscription of an earlier Init, so that a refilled slot claims only once per tap.
    _click.End();
    _click = _button->OnClick.Subscribe(*this, &ChestPanelItem::GetReward);
    UpdateCaption();
    _lockAnimationShown = _platform->Prefs().HasKey(PrefsKey());
}

void ChestPanelItem::UpdateCaption() {
    // Location indexes count from zero but the caption from one, so index 4 is shown as 5.
    _text->Value =
        fmt::format("{} {}", _localeController->GetTranslation("World_text"), Checked::Add(LevelIndex(), 1));
}

void ChestPanelItem::SetOpenState() {
    ShowOpen(true);
}

void ChestPanelItem::SetCloseState() {
    ShowOpen(false);
}

void ChestPanelItem::ShowOpen(bool open) {
    _openChest->SetActive(open);
    _closeChest->SetActive(!open);
    // Cleared for both looks: a closed chest becomes claimable only through ShakeAnimation, and a
    // claimed one can't be claimed again.
    _canGetReward = false;
    _rewardClaimed = open;
    _lock->SetState(open);
}

engine::Task<> ChestPanelItem::EnableGlow() {
    if (_lockAnimationShown) {
        _lock->SetState(true);
        ShakeAnimation();
        co_return;
    }
    // Marks the opening as pending across the delay and the animation. FinishUnlock and Reset
    // clear it, and whichever step comes later then does nothing.
    _unlocking = true;
    if (LevelIndex() == 0) {
        _signalBus->Fire(TutorialStartSignal{"first_chest"});
    }
    co_await engine::Delay(UnlockDelay);
    if (!_unlocking) {
        co_return;  // a tap has opened it meanwhile
    }
    // Written before the animation starts, so leaving the screen halfway through doesn't make it
    // play again.
    _platform->Prefs().SetString(PrefsKey(), "done");
    _lock->OpenAnimation().OnComplete([this] { FinishUnlock(); });
}

void ChestPanelItem::FinishUnlock() {
    // Reached from both the tap and the end of the animation. The first to arrive takes the flag,
    // so the jumping starts once.
    if (!std::exchange(_unlocking, false)) {
        return;
    }
    // A tap during the delay gets here before EnableGlow has written the key.
    _platform->Prefs().SetString(PrefsKey(), "done");
    _lock->SetState(true);
    ShakeAnimation();
}

void ChestPanelItem::DisableGlow() {
    _glow->SetActive(false);
}

void ChestPanelItem::ShakeAnimation() {
    // The chest becomes claimable here, together with the glow, whichever way the lock was opened.
    _canGetReward = true;
    _glow->SetActive(true);

    _sequence = engine::Sequence(*this);
    _sequence.Insert(0, tween::AnchorMoveY(*_chest, JumpHeight, 1).SetEase(engine::Ease::OutSine));
    for (const auto* particles : _glow->GetComponentsInChildren<engine::ParticleSystem>()) {
        engine::Node& node = particles->GetNode();
        // Halves the particles' scale and keeps the full one, so that they grow as the chest rises
        // and shrink back as it falls.
        const engine::Vec2 scale = std::exchange(node.Scale, node.Scale * 0.5f);
        _sequence.Insert(0.5f, tween::Scale(node, scale, 0.8f))
            .Insert(1.5f, tween::Scale(node, scale * 0.5f, 0.8f));
    }
    // The chest rises from 0 to 1, shakes at the top until 1.5 and lands at 2.4. At double speed
    // one round takes 1.2 seconds, and it repeats until Reset pauses it.
    _sequence.Insert(1, tween::ShakePosition(*_chest, 0.5f, {10, 0}))
        .Insert(1, tween::PunchRotation(*_chest, 10, 0.5f))
        .Insert(1.5f, tween::AnchorMoveY(*_chest, 0, 0.9f).SetEase(engine::Ease::InSine))
        .SetTimeScale(2)
        .SetLoops(-1);
}

void ChestPanelItem::Reset() {
    _unlocking = false;
    DisableGlow();
    _sequence.Pause();
    // The pause can catch the chest in mid-jump, so it is put back on the ground by hand.
    _chest->Position.y = 0;
}

void ChestPanelItem::GetReward() {
    ActionsEventArguments tap = TabEvent("tap", MetaTabs::Home, "chest");
    // Read before FinishUnlock changes the state, so a tap during the opening is reported as 0
    // even though it goes on to claim.
    tap.int1 = GetStataValue();
    tap.str1 = std::to_string(LevelIndex());
    _actionsController->SendActionsEvent(std::move(tap));

    // The chest is already claimable while its lock opens, and the tutorial points at it meanwhile.
    FinishUnlock();
    if (_canGetReward) {
        Claim();
    } else if (!_rewardClaimed) {
        // Only a locked chest gets here; a tap on a claimed one is reported and does nothing more.
        _popupController->ShowRewardPopup(_locationReward.Reward, _popupPoser->GetPopupPos());
    }
}

void ChestPanelItem::Claim() {
    Reset();
    // Clears the claimable flag before the reward is given, so a second tap finds nothing to
    // claim.
    SetOpenState();
    _vibrationController->VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    // ChestPanel reads this list to tell claimed chests, so the entry must be in place before the
    // panel is rebuilt.
    _userController->GetState()->GameData.LocationsRewards.push_back({LevelIndex()});
    _rewardController->ApplyRewardWithWindow(_locationReward.Reward, RewardSource::REWARD_WINDOW,
                                             {.BlockSwitchPanel = true});
    RebuildChestPanel(*_viewManager, *_sceneManager);
}

int ChestPanelItem::GetStataValue() const {
    if (_rewardClaimed) {
        return 2;
    }
    return _canGetReward ? 1 : 0;
}

std::string ChestPanelItem::PrefsKey() const {
    return fmt::format("ChestItem_{}", LevelIndex());
}

}  // namespace moraine
