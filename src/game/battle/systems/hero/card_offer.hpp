#pragma once

#include <vector>

#include "game/board/cards/card_model.hpp"

namespace moraine {

class IViewManager;

// Asks for the window in which the player picks one of the cards, over the HUD as it is. No cards, no window.
void ShowCardOffer(IViewManager& viewManager, std::vector<CardModel> cards);

}  // namespace moraine
