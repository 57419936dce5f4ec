#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"

namespace engine {
class Node;
}  // namespace engine

namespace moraine {

// Unfolds a popup from a line, holds it, folds it away and deactivates it. The popup needs a `CanvasGroup`,
// and the animation stops when it is destroyed.
engine::Task<> UnfoldAndFold(engine::Node& popup, float delay, float holdTime);

}  // namespace moraine
