#pragma once

#include <string_view>

#include "engine/core/task.hpp"

namespace engine {
class SkeletonAnimation;
}

namespace moraine {

// Plays an animation through at the given speed. False when another one has replaced it first.
engine::Task<bool> PlayOnce(engine::SkeletonAnimation& skeleton, std::string_view name, float speed);

}  // namespace moraine
