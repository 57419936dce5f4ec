#pragma once

#include "engine/animation/tween.hpp"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace moraine {

// What a reward window or popup gives must be seen before a tap can take it. Its controls come in after the
// reward, and they neither take nor catch a tap until `from` on the sequence that reveals the reward, or
// until that sequence is completed at once.
void AnswerFrom(const engine::Sequence& reveal, float from, engine::CanvasGroup& controls);

}  // namespace moraine
