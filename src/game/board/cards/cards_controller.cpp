/*
 * Deals a run's cards from a private copy of the configured deck. A pick tries cards due for the
 * current offer, then the deck by rarity, then placeholders, and skips the ids already excluded by
 * that offer. Selecting a card does not take it: TakeCard later finds it by id, removes it from
 * the deck unless it is unlimited, and passes it to the cards manager. SeenCards and
 * FirstShowCount carry over between offers and steer later picks.
 */
#include "game/board/cards/cards_controller.hpp"

#include <algorithm>

#include "foundation/config/moraine_system_model.hpp"
#include "foundation/utils/checked_numbers.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/board/cards/wheel_order.hpp"
#include "game/board/game_play_controller.hpp"
#include "game/progression/location_controller.hpp"

namespace moraine {

namespace {

constexpr int MaxWheelNeighboursOfOneRarity = 3;

// A rarity without an entry, such as Uncommon or Rare, has no placeholders, so a pick of it ends
// empty once the deck has none.
std::vector<int> PlaceholderIds(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return {1001, 1002, 1003};
        case CardRarity::Epic:
            return {1004, 1005, 1006};
        case CardRarity::Legendary:
            return {1007, 1008, 1009};
        default:
            return {};
    }
}

// Knows only the three dealt rarities: Legendary drops to Epic, and everything else to Common.
CardRarity DowngradeRarity(CardRarity rarity) {
    return rarity == CardRarity::Legendary ? CardRarity::Epic : CardRarity::Common;
}

CardRarity UpgradeRarity(CardRarity rarity) {
    return rarity == CardRarity::Common ? CardRarity::Epic : CardRarity::Legendary;
}

std::optional<CardModel> FindCard(const std::vector<CardModel>& cards, int id) {
    const CardModel* card = ListExtensions::FindBy(cards, &CardModel::Id, id);
    return card ? std::optional(*card) : std::nullopt;
}

float WheelWeight(const WheelOfFortuneConfig& config, CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return config.CommonWeight;
        case CardRarity::Epic:
            return config.EpicWeight;
        default:
            return config.LegendaryWeight;
    }
}

}  // namespace

CardsController::CardsController(MoraineLevelData& moraineLevelData, const MoraineSystemModel& systemModel,
                                 GamePlayController& gamePlayController,
                                 LocationController& locationController)
    : _deck(systemModel.CardsModel.Cards),
      _placeholderDeck(systemModel.CardsModel.PlaceholderCards),
      _moraineLevelData(moraineLevelData),
      _systemModel(systemModel),
      _gamePlayController(gamePlayController) {
    if (const LocationModel* location = locationController.CurrentLocationModel()) {
        // Without a current location the limit stays 0, which turns first-show picks off.
        _firstShowMax = location->CardsFirstShow;
    }
}

std::optional<CardModel> CardsController::TakeCard(const CardModel& card) {
    const auto inDeck = std::ranges::find(_deck, card.Id, &CardModel::Id);
    // Copies the card before the erase below, which invalidates the iterator. The result is the
    // dealer's own version; of the argument only the id counts.
    std::optional<CardModel> taken = inDeck != _deck.end() ? *inDeck : FindCard(_placeholderDeck, card.Id);
    if (!taken) {
        return std::nullopt;
    }
    // Placeholders are never erased, so the same one can be taken again.
    if (inDeck != _deck.end() && !inDeck->Infinity) {
        _deck.erase(inDeck);
    }
    _moraineLevelData.CardsManager.AddCard(*taken);
    _gamePlayController.SendStata("skill", 0, std::to_string(taken->Id));
    return taken;
}

void CardsController::RemoveCard(const CardModel& card) {
    // Only queues the card. The hero's list is not changed here, and the card does not go back
    // into the deck.
    _moraineLevelData.CardsManager.CardsNeedRemove.push_back(card);
}

std::vector<CardModel> CardsController::SelectMultipleCards(int count, int commonProbability,
                                                            int epicProbability,
                                                            int /*legendaryProbability*/) {
    // One roll serves the whole offer. With 0 and 60, as SelectCards passes them, a roll of 0 to
    // 59 gives Epic and 60 to 99 Legendary. First-show cards are chosen without regard to this
    // rarity.
    const int roll = _rnd.Below(100);
    const CardRarity rarity = roll < commonProbability ? CardRarity::Common
                              : roll < Checked::Add(commonProbability, epicProbability)
                                  ? CardRarity::Epic
                                  : CardRarity::Legendary;
    std::vector<CardModel> offer;
    CardIds excluded;
    // Once a deal finds no card, it finds none for the rest of the offer, however many it asks for.
    for (int i = 0; i < count; ++i) {
        const std::optional<CardModel> card = SelectCardByRarity(rarity, excluded);
        if (!card) {
            break;
        }
        excluded.insert(card->Id);
        offer.push_back(*card);
    }
    // Counted after the loop, so that all cards of an offer see the same number. An empty offer
    // counts too, whereas the purely legendary selections do not count.
    ++FirstShowCount;
    return offer;
}

std::vector<CardModel> CardsController::SelectCards(int, float, float, CardRarity) {
    return SelectMultipleCards(3, 0, 60, 40);
}

std::optional<CardModel> CardsController::SelectLegendaryCard() {
    return SelectCardByRarity(CardRarity::Legendary, {});
}

std::vector<CardModel> CardsController::SelectCardsAfterRemove(const CardModel& removedCard, int count) {
    // The replacement keeps a legendary loss legendary; after any other card the odds are 60
    // Common to 40 Epic.
    return removedCard.Rarity == CardRarity::Legendary ? SelectMultipleLegendaryCards(count)
                                                       : SelectMultipleCards(count, 60, 40, 0);
}

std::vector<CardModel> CardsController::SelectMultipleLegendaryCards(int count) {
    std::vector<CardModel> offer;
    CardIds excluded;
    for (int i = 0; i < count; ++i) {
        const std::optional<CardModel> card = SelectCardByRarity(CardRarity::Legendary, excluded);
        if (!card) {
            break;
        }
        excluded.insert(card->Id);
        offer.push_back(*card);
    }
    return offer;
}

std::optional<CardModel> CardsController::GetCardToRemove(const CardIds& excluded) {
    const CardRarity rolled = RollRarity();
    // The order makes sure that Common, Epic and Legendary are all tried, whatever was rolled. A
    // rolled Epic gives Epic, Common, Common, Legendary, Legendary; the repeats merely fail again.
    // Held cards of other rarities are not chosen.
    for (const CardRarity rarity : {rolled, DowngradeRarity(rolled), CardRarity::Common,
                                    UpgradeRarity(rolled), CardRarity::Legendary}) {
        const auto fits = [&](const CardModel& card) {
            return card.Rarity == rarity && !excluded.contains(card.Id);
        };
        if (std::optional<CardModel> card = Pick(HeldCards(), fits)) {
            return card;
        }
    }
    return std::nullopt;
}

WeightedList<CardModel> CardsController::SelectCardsForWheel() {
    const WheelOfFortuneConfig& config = _systemModel.WheelOfFortuneConfig;
    // Works on a copy, so the wheel takes nothing from the deck. The shuffle decides which cards
    // of a rarity get in when there are more than the configured amount.
    std::vector<CardModel> candidates = _deck;
    ListExtensions::Shuffle(candidates, _rnd);

    std::vector<CardModel> selection;
    // Takes what there is: if the deck has fewer cards of the rarity than asked for, the wheel
    // gets smaller.
    const auto take = [&](CardRarity rarity, float amount) {
        int left = Checked::Truncate(amount);
        for (const CardModel& card : candidates) {
            if (card.Rarity == rarity && left > 0) {
                --left;
                selection.push_back(card);
            }
        }
    };
    take(CardRarity::Common, config.CommonAmount);
    take(CardRarity::Epic, config.EpicAmount);
    take(CardRarity::Legendary, config.LegendaryAmount);
    ShuffleWithLimit(selection, MaxWheelNeighboursOfOneRarity, _rnd);

    WeightedList<CardModel> wheel;
    for (const CardModel& card : selection) {
        // Each card gets the full weight of its rarity, so two Common cards add twice CommonWeight
        // to the total.
        wheel.Elements.push_back({card, WheelWeight(config, card.Rarity)});
    }
    return wheel;
}

const std::vector<CardModel>& CardsController::HeldCards() const {
    return _moraineLevelData.LevelState.Character->CharacterData().HoldCards;
}

// Every matching card has the same chance. The pointers refer into `cards` and are used only
// within this call; the result is a copy.
std::optional<CardModel> CardsController::Pick(const std::vector<CardModel>& cards, const Filter& filter) {
    std::vector<const CardModel*> candidates;
    for (const CardModel& card : cards) {
        if (filter(card)) {
            candidates.push_back(&card);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    return *candidates.at(_rnd.Below(static_cast<int>(candidates.size())));
}

// A card that the hero does not hold; one that has not been offered yet, if there is any.
std::optional<CardModel> CardsController::PickFromDeck(const Filter& filter, const CardIds& excluded) {
    const auto isFree = [&](const CardModel& card) {
        return filter(card) && !excluded.contains(card.Id) &&
               !ListExtensions::FindBy(HeldCards(), &CardModel::Id, card.Id);
    };
    // Unseen cards come first, and seen ones are the fallback, so a deck that has been shown
    // completely can still be dealt.
    std::optional<CardModel> picked =
        Pick(_deck, [&](const CardModel& card) { return isFree(card) && !SeenCards.contains(card.Id); });
    if (!picked) {
        picked = Pick(_deck, isFree);
    }
    if (picked) {
        SeenCards.insert(picked->Id);
    }
    return picked;
}

// Each source is tried only if the one before it found nothing. Placeholders come last and are
// checked against `excluded` alone, not against the hero's cards.
std::optional<CardModel> CardsController::SelectCardByRarity(CardRarity rarity, const CardIds& excluded) {
    std::optional<CardModel> picked = SelectCardForFirstShow(excluded);
    if (!picked) {
        picked = PickFromDeck([rarity](const CardModel& card) { return card.Rarity == rarity; }, excluded);
    }
    return picked ? picked : TakePlaceholderCard(rarity, excluded);
}

std::optional<CardModel> CardsController::SelectCardForFirstShow(const CardIds& excluded) {
    // With a limit of 2, only offers 0 and 1 can have first-show cards.
    if (FirstShowCount >= _firstShowMax) {
        return std::nullopt;
    }
    const auto isDue = [this](const CardModel& card) {
        return card.ForFirstShow && std::ranges::count(*card.ForFirstShow, FirstShowCount) > 0;
    };
    return PickFromDeck(isDue, excluded);
}

std::optional<CardModel> CardsController::TakePlaceholderCard(CardRarity rarity, const CardIds& excluded) {
    std::vector<int> ids = PlaceholderIds(rarity);
    std::erase_if(ids, [&excluded](int id) { return excluded.contains(id); });
    if (ids.empty()) {
        return std::nullopt;
    }
    return FindCard(_placeholderDeck, ids.at(_rnd.Below(static_cast<int>(ids.size()))));
}

CardRarity CardsController::RollRarity() {
    const int roll = _rnd.Below(100);
    // Out of 100 rolls, 0 to 9 are Legendary, 10 to 39 Epic and 40 to 99 Common, which makes 10,
    // 30 and 60 percent.
    return roll < 10 ? CardRarity::Legendary : roll < 40 ? CardRarity::Epic : CardRarity::Common;
}

}  // namespace moraine
