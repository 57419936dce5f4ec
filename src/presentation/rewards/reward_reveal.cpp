#include "presentation/rewards/reward_reveal.hpp"

#include "engine/ui/canvas_group.hpp"

namespace moraine {

void AnswerFrom(const engine::Sequence& reveal, float from, engine::CanvasGroup& controls) {
    const auto answer = [&controls](bool on) {
        controls.Interactable = on;
        controls.BlocksRaycasts = on;
    };
    answer(false);
    // A tween of no length rather than a callback, since completing a sequence at once skips its callbacks.
    reveal.Insert(from,
                  engine::tween::Custom(controls, 0, [answer] { return [answer](float) { answer(true); }; }));
}

}  // namespace moraine
