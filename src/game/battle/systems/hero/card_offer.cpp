/*
 * Moves the cards into a request for the level-up window, delayed by one second, unless the list
 * is empty.
 */
#include "game/battle/systems/hero/card_offer.hpp"

#include "presentation/views/i_view_manager.hpp"

namespace moraine {

void ShowCardOffer(IViewManager& viewManager, std::vector<CardModel> cards) {
    if (!cards.empty()) {
        viewManager.Show(Window::LevelUpWindow, std::move(cards), {.BlockSwitchPanel = true, .DelaySec = 1});
    }
}

}  // namespace moraine
