/*
 * Declares the reward window's shared behaviour and the concrete window built on it. The items
 * made from the arguments are kept in `_windowObjects` for the show animation, so the arguments
 * must be handled before that animation is made.
 */
#pragma once

#include "presentation/rewards/reward_visual_finder.hpp"
#include "presentation/rewards/reward_window_params.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
}  // namespace engine

namespace moraine {

class IViewManager;
class StatisticActionsController;

// Lists rewards one after another, over a button that collects them.
class BaseRewardWindow : public BaseUIControllerOf<RewardWindowParams> {
    ENGINE_COMPONENT(BaseUIControllerOf<RewardWindowParams>);

public:
    void Construct(StatisticActionsController& actionsController, IViewManager& viewManager,
                   RewardController& rewardController);

    using BaseUIControllerOf::Show;
    engine::Task<> Show() override;
    // Ignored for the first half second.
    void CollectClick();

    moraine::RewardVisualFinder RewardVisualFinder;

protected:
    void OnCreate() override;
    void HandleArguments(const RewardWindowParams& argument) override;
    void MakeShowAnimation(engine::Sequence sequence) override;
    void MakeHideAnimation(engine::Sequence sequence) override;

private:
    engine::Ref<engine::Button> _collectButton;
    engine::Ref<engine::Node> _windowObjectsParent;
    std::vector<engine::Ref<engine::Node>> _vfx;
    engine::Ref<engine::CanvasGroup> _title;
    engine::Ref<engine::CanvasGroup> _bottomButton;

    StatisticActionsController* _actionsController = nullptr;
    IViewManager* _viewManager = nullptr;
    RewardController* _rewardController = nullptr;
    // Holds only the rewards that had a template; its size sets the pace of the show animation and
    // the moment the button comes in.
    std::vector<engine::Ref<RewardWindowObject>> _windowObjects;
    // Turned on by the timer that MakeShowAnimation starts, apart from the sequence, so completing
    // the sequence early does not shorten the wait.
    bool _canClose = false;
};

// Adds no behaviour of its own; it is the type registered without further fields.
class RewardWindow : public BaseRewardWindow {
    ENGINE_COMPONENT(BaseRewardWindow);
};

}  // namespace moraine
