/*
 * Turns an endless reel out of ten cells. The cell at the last index is the prize before the spin
 * begins: OnRollClick reports it and slides the strip nine cells, until it stands where the first
 * one stood. OnRollEnd then moves the nine passed cells below it, makes it the first entry and has
 * the others dealt afresh, so that the next spin starts from the same layout. InitSlot must come
 * first, as dealing uses the services and settings it stores.
 */
#include "screens/minigames/slot_view.hpp"

#include <algorithm>

#include "engine/animation/tween.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/mini_game_configs.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "game/board/cards/cards_controller.hpp"
#include "game/board/moraine_core_scene_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "screens/minigames/win_card_popup.hpp"

namespace moraine {
namespace {

constexpr int StopCell = SlotView::NUM_OF_CELLS - 1;
constexpr int AllOfOneRarity = 100;

}  // namespace

ENGINE_REGISTER(SlotView, _spacingY, _slotParent, _rollSlot, _price, _priceText);

void SlotView::InitSlot(engine::PrefabOf<WheelCellView> skillObj, float chance, float speedMult,
                        MoraineCoreSceneController& coreSceneController, CardRarity rarity,
                        IResourceManager& resourceManager) {
    _skillObj = std::move(skillObj);
    _chance = chance;
    _speedMultiplier = speedMult;
    _moraineCoreSceneController = &coreSceneController;
    _rarity = rarity;
    _resourceManager = &resourceManager;
    _priceText->Value = std::to_string(_price);
    SpawnVariants();
    _rollSlot->OnClick.Subscribe(*this, &SlotView::OnRollClick);
}

// Cards come first and empty cells after them, so the callers shuffle the result. The number asked
// for depends on the chance and not on the size: 0.35 asks for three cards, while 1.0 asks for ten
// and is cut to nine when nine cells are refilled.
std::vector<std::optional<CardModel>> SlotView::Deal(int size, const std::optional<CardModel>& leftOut) {
    // In single precision, as the tables are written: 0.7 holds seven cards.
    const float cardShare = _chance * 10.0f;
    const int count = std::clamp(Checked::Truncate(cardShare), 0, size);
    const int common = _rarity == CardRarity::Common ? AllOfOneRarity : 0;
    const int epic = _rarity == CardRarity::Epic ? AllOfOneRarity : 0;
    const int legendary = _rarity == CardRarity::Legendary ? AllOfOneRarity : 0;
    std::vector<CardModel> cards =
        _moraineCoreSceneController->CardsController().SelectMultipleCards(count, common, epic, legendary);
    if (leftOut && !leftOut->Infinity) {
        // It is about to leave the deck, and a cell that shows it would pay nothing.
        std::erase_if(cards, [&leftOut](const CardModel& card) { return card.Id == leftOut->Id; });
    }
    std::vector<std::optional<CardModel>> cells(cards.begin(), cards.end());
    // Fills up with empty cells, also where the dealer gave fewer cards than asked or one was left
    // out. The max keeps the list from being shortened.
    cells.resize(std::max<std::size_t>(cells.size(), size));
    return cells;
}

void SlotView::Fill(ListEntry& entry, std::optional<CardModel> card) {
    if (card) {
        entry.View->InitCell(card->Rarity,
                             _resourceManager->GetSpriteByName(card->IconKey, ResourceGroup::core_icons));
    } else {
        entry.View->InitCell(CardRarity::Common, {});
    }
    // Moved last, because the rarity and the icon key are read from the card above.
    entry.Model = std::move(card);
}

void SlotView::SpawnVariants() {
    std::vector<std::optional<CardModel>> cards = Deal(NUM_OF_CELLS, std::nullopt);
    // The first cell is where the reel rests, and it keeps a card if one was dealt. With seven
    // cards dealt, six share the nine other cells, so the first spin stops on a card six times in
    // nine.
    ShuffleExceptFirst(cards);
    for (int index = 0; index < NUM_OF_CELLS; ++index) {
        WheelCellView& cell = _skillObj.Instantiate(_slotParent.Get());
        cell.GetNode().Position = engine::Vec2(0, -_spacingY * static_cast<float>(index));
        cell.GetNode().SetActive(true);
        ListEntry& entry = _entries.emplace_back(ListEntry{cell, std::nullopt});
        Fill(entry, cards[index]);
    }
}

float SlotView::SpinTime() const {
    return LuckyMerchantConfig{.SpinSpeedMultiplier = _speedMultiplier}.ReelSpinSeconds();
}

void SlotView::OnRollClick() {
    if (_isRolling || !_rollSlot->IsInteractable()) {
        return;
    }
    _isRolling = true;
    // Raised before the strip moves, so the listener can take the price and lock the buttons
    // first. _isRolling is already set, so a tap during the event cannot start a second spin.
    RollStarted.Raise(RollData{_price, _entries.at(StopCell).Model});
    // The target is relative because the strip is not moved back between spins: with a spacing of
    // 250 each spin adds 2250, so from 0 it rests at 2250 and then at 4500.
    engine::tween::AnchorMoveY(*_slotParent, _slotParent->Position.y + _spacingY * StopCell, SpinTime())
        .SetEase(engine::Ease::OutCirc)
        .OnComplete([this] { OnRollEnd(); });
}

void SlotView::OnRollEnd() {
    const std::optional<CardModel> prize = _entries.at(StopCell).Model;
    // With a spacing of 250, cell 0 goes from 0 to -2500, right below the prize at -2250. This has
    // to come before the rotation, while the indices still match the old order.
    for (int index = 0; index < StopCell; ++index) {
        _entries[index].View->GetNode().Position.y -= _spacingY * NUM_OF_CELLS;
    }
    // Brings the prize to the front and shifts the other nine back by one, so the vector runs from
    // top to bottom again.
    std::rotate(_entries.begin(), _entries.begin() + StopCell, _entries.begin() + StopCell + 1);
    ReinitEntries();
    _isRolling = false;
    // Raised last, when the reel is refilled and free, so that a listener may unlock it for the
    // next spin.
    RollEnded.Raise(RollData{_price, prize});
}

void SlotView::ReinitEntries() {
    // Entry 0 still shows the prize, so it is left as it is and its card is passed as the one to
    // leave out. cards[8] lands in entry 9 and becomes the next spin's prize.
    std::vector<std::optional<CardModel>> cards = Deal(StopCell, _entries.front().Model);
    ListExtensions::Shuffle(cards);
    for (int k = 1; k <= StopCell; ++k) {
        Fill(_entries[k], cards[k - 1]);
    }
}

}  // namespace moraine
