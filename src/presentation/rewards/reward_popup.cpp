/*
 * Builds a popup that lists the items of a reward model. Init creates them under `_parent`,
 * shrinks the node to nothing and rebuilds the layout around the new items; Show then grows it.
 */
#include "presentation/rewards/reward_popup.hpp"

#include "engine/scene/register.hpp"
#include "engine/ui/layout_element.hpp"
#include "presentation/rewards/popup.hpp"

namespace moraine {

ENGINE_REGISTER(RewardPopup, _rewardVisualFinder, _parent);

void RewardPopup::Init(const RewardModel& rewardModel) {
    _rewardVisualFinder.CreateItems(rewardModel, *_parent, *_rewardController);
    GetNode().Scale = engine::Vec2(0);
    engine::RebuildLayout(GetNode());
}

void RewardPopup::Show() {
    GrowPopup(*this);
}

}  // namespace moraine
