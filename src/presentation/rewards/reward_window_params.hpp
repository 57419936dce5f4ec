#pragma once

#include <functional>

#include "foundation/models/reward_model.hpp"

namespace moraine {

// The argument of the reward window.
struct RewardWindowParams {
    moraine::RewardModel RewardModel;
    std::function<void()> OnClose;  // when the player collects; may be empty
};

}  // namespace moraine
