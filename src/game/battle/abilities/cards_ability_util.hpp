#pragma once

#include "foundation/config/abilities_model.hpp"
#include "game/board/cards/card_model.hpp"

namespace moraine {

// Which skill card grants which ability.
namespace CardsAbilityUtil {

// `None` for a card that is no skill.
AbilityType CardAbilityConverter(CardName cardName);
// `Attack` for an ability that no card grants.
CardName AbilityCardConverter(AbilityType ability);

}  // namespace CardsAbilityUtil

}  // namespace moraine
