#pragma once

#include "engine/assets/sprite.hpp"
#include "foundation/models/reward_types.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "game/progression/reward_window_object.hpp"

namespace moraine {

using RewardIconsDictionary = SerializableDictionary<RewardType, engine::AssetPtr<engine::Sprite>>;
using RewardVisualsDictionary = SerializableDictionary<RewardType, engine::PrefabOf<RewardWindowObject>>;

// How each kind of reward is shown: the content of the template "RewardsVisual".
class RewardVisualConfig : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    engine::PrefabOf<RewardWindowObject> DefaulVisual;
    RewardIconsDictionary Dictionary;
    RewardVisualsDictionary UniqueVisuals;
};

}  // namespace moraine
