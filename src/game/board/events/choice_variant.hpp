#pragma once

#include <string>
#include <variant>

#include "game/board/cards/card_model.hpp"
#include "game/board/level/event_model.hpp"

namespace moraine {

// The side of an event's step.
enum class ChoiceVariantType { None, Variant1, Variant2 };
enum class VariantActionType { None, Give, Take };
// How a card is shown: as gained or as lost.
enum class CardViewType { Give, Take };

template <class T>
struct ChoiceVariant {
    ChoiceVariantType Type = ChoiceVariantType::None;
    VariantActionType Action = VariantActionType::None;
    T Item{};
};

// What the player can pick in an event: a stat change by its id, a card or a button. By default it is the
// empty choice, of side `None`.
using IChoiceVariant =
    std::variant<ChoiceVariant<std::string>, ChoiceVariant<CardModel>, ChoiceVariant<EventButtonType>>;

inline ChoiceVariantType TypeOf(const IChoiceVariant& choice) {
    return std::visit([](const auto& variant) { return variant.Type; }, choice);
}

}  // namespace moraine
