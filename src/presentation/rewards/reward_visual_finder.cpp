/*
 * Picks a template for each reward and instantiates it under a given parent. A reward with no
 * template is logged and skipped, so the list that comes back can be shorter than the model's.
 */
#include "presentation/rewards/reward_visual_finder.hpp"

#include "engine/core/log.hpp"
#include "game/progression/reward_controller.hpp"

namespace moraine {

engine::PrefabOf<RewardWindowObject> RewardVisualFinder::FindVisual(
    const IReward& reward, RewardController& rewardController) const {
    // An entry for the type that holds an empty template counts as no entry, and the search goes
    // on to the shared one.
    if (engine::PrefabOf<RewardWindowObject> visual;
        UniqueVisuals.TryGetValue(reward.Type(), visual) && visual) {
        return visual;
    }
    return UniqueVisual ? UniqueVisual : rewardController.GetVisual(reward);
}

std::vector<engine::Ref<RewardWindowObject>> RewardVisualFinder::CreateItems(
    const RewardModel& rewardModel, engine::Node& parent, RewardController& rewardController) const {
    std::vector<engine::Ref<RewardWindowObject>> items;
    for (const auto& reward : rewardModel.rewards) {
        if (const auto visual = FindVisual(*reward, rewardController)) {
            items.emplace_back(visual.Instantiate(&parent))->Init(*reward, rewardController);
        } else {
            engine::Log::Error(fmt::format("No template for a reward of type {}", reward->Type()));
        }
    }
    return items;
}

}  // namespace moraine
