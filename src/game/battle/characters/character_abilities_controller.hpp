#pragma once

#include <vector>

#include "game/battle/model/character_state.hpp"
#include "game/board/cards/card_model.hpp"

namespace moraine {

class BaseCharacter;
class IBattleHost;

// Collects the conditions that a character has met, and decides which of its skill cards fire.
class CharacterAbilitiesController {
public:
    CharacterAbilitiesController(BaseCharacter& character, IBattleHost& host)
        : _character(character), _host(host) {}

    // A condition that is queued twice fires its cards twice.
    void AddSkillsByConditions(CardCondition condition) { _needUseSkills.push_back(condition); }
    void Clear() { _needUseSkills.clear(); }

    // Takes the character to `nextState`, by way of `UseAbilities` if a skill fires.
    void ChangeStateWithUsingAbility(CharacterState nextState);
    // True when nothing fired; the character is then in `nextState` already.
    bool UseAbility(CharacterState nextState);
    // Rolls for the chance skills among the chosen cards. Those that fire go last.
    void ChanceCardsCheck();

private:
    void ChooseSkillCards();

    BaseCharacter& _character;
    IBattleHost& _host;
    std::vector<CardModel> _skillsCards;
    std::vector<CardCondition> _needUseSkills;
};

}  // namespace moraine
