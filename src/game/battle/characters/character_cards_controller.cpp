/*
 * Moves cards in and out of a character's two lists and turns their stats into changes. A card of
 * type `Use` just waits in `ToUseCards`; any other is held and, if its condition is `Base`,
 * changes the base stats at once. Held stat cards can also act on the battle snapshot, when
 * `UseConditionsCards` is called with their condition. The arithmetic is left to the stats
 * controller.
 */
#include "game/battle/characters/character_cards_controller.hpp"

#include <algorithm>

#include "game/battle/characters/base_character.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/character_stats_controller.hpp"

namespace moraine {

namespace {

// Takes out one copy at most, so a second equal card stays in the list.
bool EraseFirst(std::vector<CardModel>& cards, const CardModel& card) {
    const auto found = std::ranges::find(cards, card);
    if (found == cards.end()) {
        return false;
    }
    cards.erase(found);
    return true;
}

}  // namespace

void CharacterCardsController::AddCard(CardModel card) {
    CharacterData& data = _character.CharacterData();
    if (card.UseType == CardUseType::Use) {
        data.ToUseCards.push_back(card);
    } else {
        data.HoldCards.push_back(card);
        UseCard(card);
    }
    _animationController.ActionAnimation();
    data.TakeCard.Raise(card);
    _character.UpdateData();
}

void CharacterCardsController::RemoveCard(CardModel card) {
    CharacterData& data = _character.CharacterData();
    // A card that was never applied has nothing to take back.
    if (!EraseFirst(data.HoldCards, card)) {
        return;
    }
    data.RemoveCard.Raise(card);
    UnuseCard(card);
    _character.UpdateData();
}

void CharacterCardsController::RemoveUseCard(CardModel card) {
    // The result is ignored: a card that is not waiting leaves the list as it was.
    EraseFirst(_character.CharacterData().ToUseCards, card);
}

void CharacterCardsController::UseCard(const CardModel& cardModel) {
    ApplyToBaseStats(cardModel, 1);
}

void CharacterCardsController::UnuseCard(const CardModel& cardModel) {
    ApplyToBaseStats(cardModel, -1);
}

void CharacterCardsController::ApplyToBaseStats(const CardModel& card, float sign) {
    if (card.Condition != CardCondition::Base) {
        return;
    }
    // The sign makes a gain or a loss of the same amount: 0.1 is passed on as 0.1 or as -0.1.
    for (const auto& [stat, amount] : card.Stats) {
        _statsController.ApplyStat(stat, sign * amount);
    }
}

void CharacterCardsController::UseConditionsCards(CardCondition cardCondition) {
    CharacterData& data = _character.CharacterData();
    // The results go into a copy, so the loop reads the values from before the call and does not
    // change the map that it walks. The snapshot has to be saved first, since a stat that is
    // missing from it is skipped.
    StatMap changed = data.StatsForBattle;
    for (const auto& [stat, value] : data.StatsForBattle) {
        for (const CardModel& card : data.HoldCards) {
            if (card.Type != CardType::Stat || card.Condition != cardCondition ||
                !card.Stats.Contains(stat)) {
                continue;
            }
            for (const auto& entry : card.Stats) {
                changed.Set(stat, _statsController.CalcStat(stat, entry, value));
            }
        }
    }
    data.StatsForBattle = std::move(changed);
}

}  // namespace moraine
