#pragma once

#include "game/board/cards/card_model.hpp"

namespace moraine {

class BaseCharacter;
class CharacterAnimationController;
class CharacterStatsController;

// Gives a character its cards, and applies those that change stats.
class CharacterCardsController {
public:
    CharacterCardsController(BaseCharacter& character, CharacterStatsController& statsController,
                             CharacterAnimationController& animationController)
        : _character(character),
          _statsController(statsController),
          _animationController(animationController) {}

    // By value, since callers pass cards out of the very lists that these change.
    void AddCard(CardModel card);
    void RemoveCard(CardModel card);
    void RemoveUseCard(CardModel card);

    // On the base stats, for a card without a condition.
    void UseCard(const CardModel& cardModel);
    void UnuseCard(const CardModel& cardModel);
    // On the battle snapshot. Each card starts from the value before the call, so the last one on a stat
    // wins.
    void UseConditionsCards(CardCondition cardCondition);

private:
    void ApplyToBaseStats(const CardModel& card, float sign);

    BaseCharacter& _character;
    CharacterStatsController& _statsController;
    CharacterAnimationController& _animationController;
};

}  // namespace moraine
