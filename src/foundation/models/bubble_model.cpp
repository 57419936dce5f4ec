/*
 * Builds a bubble from its main fields and prints one as a single line of text.
 */
#include "foundation/models/bubble_model.hpp"

namespace moraine {

// Fields without a parameter keep their defaults from the header, such as -1 for `Level` and true
// for `Interruptible`.
BubbleModel::BubbleModel(std::string personageId, std::string emotionId, moraine::BubbleType bubbleType,
                         std::string localeId, engine::Vec2 position)
    : PersonageId(std::move(personageId)),
      EmotionId(std::move(emotionId)),
      BubbleType(bubbleType),
      Position(position),
      LocaleId(std::move(localeId)) {}

// The arrow fields, `Force`, `StataKey` and `ShownTime` are not printed.
std::string BubbleModel::ToString() const {
    return fmt::format(
        "Id: {}; QuestId: {}; PersonageId: {}; EmotionId: {}; BubbleType: {}; Position: ({:.2f}, {:.2f}); "
        "LocaleId: {}; ToLeft: {}; Level: {}; Interruptible: {}",
        Id, QuestId, PersonageId, EmotionId, BubbleType, Position.x, Position.y, LocaleId,
        ToLeft ? "True" : "False", Level, Interruptible ? "True" : "False");
}

}  // namespace moraine
