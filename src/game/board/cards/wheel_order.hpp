#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "game/board/cards/card_model.hpp"

namespace moraine {

// Orders the wheel's cards so that at most `maxConsecutive` of one rarity follow each other, and its two ends
// differ. What cannot be spaced goes last.
void ShuffleWithLimit(std::vector<CardModel>& list, int maxConsecutive, engine::Random& random);

}  // namespace moraine
