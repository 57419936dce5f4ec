#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/random.hpp"
#include "foundation/utils/weighted_list.hpp"
#include "game/board/cards/card_model.hpp"

namespace moraine {

class GamePlayController;
class LocationController;
class MoraineLevelData;
struct MoraineSystemModel;

// The card dealer of one run. When the deck runs thin it deals placeholders, and after those fewer cards.
class CardsController {
public:
    using CardIds = std::set<int>;

    CardsController(MoraineLevelData& moraineLevelData, const MoraineSystemModel& systemModel,
                    GamePlayController& gamePlayController, LocationController& locationController);

    // Hands the dealer's card of that id to the hero; none when there is no such card left.
    std::optional<CardModel> TakeCard(const CardModel& card);
    void RemoveCard(const CardModel& card);

    // Distinct cards of one rolled rarity. Legendary has what the other two leave of 100.
    std::vector<CardModel> SelectMultipleCards(int count, int commonProbability, int epicProbability,
                                               int legendaryProbability);
    std::vector<CardModel> SelectCards(int playerBalls, float playerHp, float playerMaxHp, CardRarity rarity);
    std::optional<CardModel> SelectLegendaryCard();
    std::vector<CardModel> SelectCardsAfterRemove(const CardModel& removedCard, int count);
    // Chooses one of the hero's cards, and removes nothing.
    std::optional<CardModel> GetCardToRemove(const CardIds& excluded = {});
    WeightedList<CardModel> SelectCardsForWheel();

    CardIds SeenCards;
    int FirstShowCount = 0;  // offers made so far

private:
    using Filter = std::function<bool(const CardModel&)>;

    const std::vector<CardModel>& HeldCards() const;
    std::optional<CardModel> Pick(const std::vector<CardModel>& cards, const Filter& filter);
    std::optional<CardModel> PickFromDeck(const Filter& filter, const CardIds& excluded);
    std::optional<CardModel> SelectCardByRarity(CardRarity rarity, const CardIds& excluded);
    std::optional<CardModel> SelectCardForFirstShow(const CardIds& excluded);
    std::optional<CardModel> TakePlaceholderCard(CardRarity rarity, const CardIds& excluded);
    std::vector<CardModel> SelectMultipleLegendaryCards(int count);
    CardRarity RollRarity();

    std::vector<CardModel> _deck;
    std::vector<CardModel> _placeholderDeck;
    MoraineLevelData& _moraineLevelData;
    engine::Random _rnd = engine::Random::Fork();
    const MoraineSystemModel& _systemModel;
    GamePlayController& _gamePlayController;
    int _firstShowMax = 0;
};

}  // namespace moraine
