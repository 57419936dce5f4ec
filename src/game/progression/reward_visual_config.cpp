/*
 * Registers the reward visuals component and its three fields with the engine.
 */
#include "game/progression/reward_visual_config.hpp"

#include "engine/scene/register.hpp"

namespace moraine {

ENGINE_REGISTER(RewardVisualConfig, DefaulVisual, Dictionary, UniqueVisuals);

}  // namespace moraine
