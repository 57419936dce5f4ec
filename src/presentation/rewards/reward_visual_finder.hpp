#pragma once

#include <boost/describe/class.hpp>

#include "game/progression/reward_visual_config.hpp"

namespace moraine {

struct RewardModel;

// A view's own choice of templates for its reward items.
struct RewardVisualFinder {
    // The one for the reward's type, else the one for all types, else the reward controller's.
    engine::PrefabOf<RewardWindowObject> FindVisual(const IReward& reward,
                                                    RewardController& rewardController) const;
    // One filled item for each reward that has a template.
    std::vector<engine::Ref<RewardWindowObject>> CreateItems(const RewardModel& rewardModel,
                                                             engine::Node& parent,
                                                             RewardController& rewardController) const;

    RewardVisualsDictionary UniqueVisuals;
    engine::PrefabOf<RewardWindowObject> UniqueVisual;
};
BOOST_DESCRIBE_STRUCT(RewardVisualFinder, (), (UniqueVisuals, UniqueVisual))

}  // namespace moraine
