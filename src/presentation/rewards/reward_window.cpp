/*
 * Runs the reward window from its arguments to the player's collecting tap. HandleArguments
 * creates the items, MakeShowAnimation brings in the title, the items and the button on one
 * sequence, and CollectClick reports the tap, calls `OnClose` and hides the window. Construct must
 * come first, since the other steps use its pointers. Two separate gates hold back an early tap:
 * the `_canClose` timer and the button's canvas group.
 */
#include "presentation/rewards/reward_window.hpp"

#include <algorithm>

#include "analytics/statistic_actions_controller.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "presentation/rewards/reward_reveal.hpp"
#include "presentation/views/i_view_manager.hpp"
#include "presentation/widgets/ready_to_use_animations.hpp"

namespace moraine {

using ReadyToUseAnimations::Fade;

namespace {

constexpr float WindowFadeTime = 0.25f;
constexpr float TitleStart = 0.1f;
constexpr float ItemsStart = 0.2f;
constexpr float ItemInterval = 0.1f;
constexpr float CollectDelay = 0.5f;
constexpr float LatestCollect = 3;  // however many items a table gives, the button comes this soon

// Hides the group right away, not at `time`, so that it cannot be seen before its turn on the
// sequence. The fade lasts 0.15 seconds and the growth from 0.7 lasts 0.25, both from the same
// moment.
void PopIn(const engine::Sequence& sequence, float time, engine::CanvasGroup& group) {
    group.Alpha = 0;
    group.GetNode().Scale = engine::Vec2(0.7f);
    sequence.Insert(time, Fade(group, 1, 0.15f))
        .Insert(time, engine::tween::Scale(group.GetNode(), 1, 0.25f).SetEase(engine::Ease::OutBack));
}

}  // namespace

ENGINE_REGISTER(BaseRewardWindow, _collectButton, _windowObjectsParent, _vfx, _title, _bottomButton,
                RewardVisualFinder);
ENGINE_REGISTER(RewardWindow);

void BaseRewardWindow::Construct(StatisticActionsController& actionsController, IViewManager& viewManager,
                                 RewardController& rewardController) {
    _actionsController = &actionsController;
    _viewManager = &viewManager;
    _rewardController = &rewardController;
}

void BaseRewardWindow::OnCreate() {
    BaseUIController::OnCreate();
    _collectButton->OnClick.Subscribe(*this, &BaseRewardWindow::CollectClick);
    _viewManager->Hide(UiPanel::PlayButton);
}

void BaseRewardWindow::HandleArguments(const RewardWindowParams& argument) {
    Argument = argument;
    _windowObjects =
        RewardVisualFinder.CreateItems(Argument.RewardModel, *_windowObjectsParent, *_rewardController);
}

engine::Task<> BaseRewardWindow::Show() {
    _actionsController->SendActionsEvent({.name1 = "reward", .actionType = "show"});
    return BaseUIController::Show();
}

void BaseRewardWindow::MakeShowAnimation(engine::Sequence sequence) {
    // First, so that a broken animation cannot shut the player in.
    engine::After(*this, CollectDelay, [this] { _canClose = true; });

    _canvasGroup->Alpha = 0;
    sequence.Insert(0, Fade(*_canvasGroup, 1, WindowFadeTime));
    PopIn(sequence, TitleStart, *_title);
    sequence.InsertCallback(TitleStart, [this] {
        for (const auto& effect : _vfx) {
            effect->SetActive(true);
        }
    });
    // Closer together when there are many, so that the last one and the button still come in time.
    const float count = static_cast<float>(std::max<std::size_t>(_windowObjects.size(), 1));
    // The time to share out is 3 - 0.2 - 0.1 = 2.7 seconds. Up to 27 items keep the full 0.1
    // between them; 54 items come 0.05 apart.
    const float interval = std::min(ItemInterval, (LatestCollect - ItemsStart - ItemInterval) / count);
    float time = ItemsStart;
    for (const auto& item : _windowObjects) {
        item->MakeShowAnimation(sequence, time);
        time += interval;
    }
    // After the last reward has begun to come in.
    const float collectAt = std::min(time + ItemInterval, LatestCollect);
    // Three items start at 0.2, 0.3 and 0.4, which leaves `time` at 0.5 and brings the button in
    // at 0.6. With no items it comes at 0.3, and `_canClose` still holds the tap until 0.5.
    PopIn(sequence, collectAt, *_bottomButton);
    AnswerFrom(sequence, collectAt, *_bottomButton);
    BaseUIController::MakeShowAnimation(sequence);
}

void BaseRewardWindow::MakeHideAnimation(engine::Sequence sequence) {
    sequence.Insert(0, Fade(*_canvasGroup, 0, WindowFadeTime));
    BaseUIController::MakeHideAnimation(sequence);
}

// `HideInProcess` keeps a second tap during the hide animation from sending the event and calling
// `OnClose` again. `OnClose` runs before the window is asked to hide.
void BaseRewardWindow::CollectClick() {
    if (!_canClose || HideInProcess) {
        return;
    }
    _actionsController->SendActionsEvent({.name1 = "reward", .actionType = "accept"});
    if (Argument.OnClose) {
        Argument.OnClose();
    }
    _viewManager->Hide(ThisWindow);
}

}  // namespace moraine
