/*
 * Declares a popup that must be given its reward controller through Construct before Init, which
 * dereferences the pointer. Init comes before Show, since it creates the items and sets the scale.
 */
#pragma once

#include "presentation/rewards/reward_visual_finder.hpp"

namespace moraine {

// Shows beside a chest what it holds.
class RewardPopup : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    void Construct(RewardController& rewardController) { _rewardController = &rewardController; }

    void Init(const RewardModel& rewardModel);
    void Show();

private:
    RewardVisualFinder _rewardVisualFinder;
    engine::Ref<engine::Node> _parent;
    RewardController* _rewardController = nullptr;
};

}  // namespace moraine
