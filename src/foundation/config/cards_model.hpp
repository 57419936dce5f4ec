#pragma once

#include <vector>

#include "game/board/cards/card_model.hpp"

namespace moraine {

struct CardsModel {
    std::vector<CardModel> Cards;
    std::vector<CardModel> PlaceholderCards;  // dealt when the deck has none to offer
    float NoneSkillsChance = 0;
    float NoneSkillsKoef = 0;
    int SkillsLimit = 0;
};
BOOST_DESCRIBE_STRUCT(CardsModel, (),
                      (Cards, PlaceholderCards, NoneSkillsChance, NoneSkillsKoef, SkillsLimit))

}  // namespace moraine
