/*
 * Turns the conditions queued for a character into skills that fire before its next state. A
 * request picks the held skill cards that match, rolls for the chance cards among them, and hands
 * the rest to the abilities system. If no card is left, the character goes straight to the next
 * state. Both lists are emptied as they are used, so the next request starts afresh.
 */
#include "game/battle/characters/character_abilities_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "foundation/config/moraine_system_model.hpp"
#include "foundation/utils/list_extensions.hpp"
#include "game/battle/abilities/abilities_system.hpp"
#include "game/battle/characters/base_character.hpp"
#include "game/battle/i_battle_host.hpp"

namespace moraine {

void CharacterAbilitiesController::ChangeStateWithUsingAbility(CharacterState nextState) {
    if (!UseAbility(nextState)) {
        _character.ChangeState(CharacterState::UseAbilities);
    }
}

bool CharacterAbilitiesController::UseAbility(CharacterState nextState) {
    ChooseSkillCards();
    ChanceCardsCheck();
    if (_skillsCards.empty()) {
        _character.ChangeState(nextState);
        return true;
    }
    auto& abilities = _host.RequireSystem<AbilitiesSystem>();
    for (const CardModel& card : std::exchange(_skillsCards, {})) {
        abilities.UseAbility(card, nextState);
    }
    return false;
}

void CharacterAbilitiesController::ChooseSkillCards() {
    const std::vector<CardModel>& held = _character.CharacterData().HoldCards;
    for (const CardCondition condition : std::exchange(_needUseSkills, {})) {
        std::ranges::copy_if(held, std::back_inserter(_skillsCards), [condition](const CardModel& card) {
            return card.Type == CardType::Skill && card.Condition == condition;
        });
    }
    // The cards were gathered condition by condition, so this puts them back in the order in which
    // they are held. The sort is stable, so cards of one name keep their relative order.
    std::ranges::stable_sort(_skillsCards, {}, [&held](const CardModel& card) {
        return std::ranges::find(held, card.Name, &CardModel::Name) - held.begin();
    });
}

void CharacterAbilitiesController::ChanceCardsCheck() {
    std::vector<CardModel> chanceCards;
    std::ranges::copy_if(_skillsCards, std::back_inserter(chanceCards), &CardModel::IsChanceCard);
    // The chance cards leave the list before the limit is looked at, so with a limit of 0 none of
    // them fires, while the certain ones stay.
    std::erase_if(_skillsCards, [](const CardModel& card) { return card.IsChanceCard; });

    const CardsModel& rules = _host.SystemModel().CardsModel;
    if (chanceCards.empty() || rules.SkillsLimit <= 0) {
        return;
    }
    if (rules.SkillsLimit < std::ssize(chanceCards)) {
        // Shuffled first, so that the cut drops random cards and not the ones held last.
        ListExtensions::Shuffle(chanceCards);
        chanceCards.resize(rules.SkillsLimit);
    }

    // The rolls are weighted so that all of them fail together with a probability of
    // `chanceOfNone`. With a chance of 0.6, a factor of 0.6 and two cards, that is 0.6 * 0.6 =
    // 0.36, and each card fires with 1 - sqrt(0.36) = 0.4.
    const auto count = static_cast<float>(chanceCards.size());
    const float chanceOfNone = rules.NoneSkillsChance * std::pow(rules.NoneSkillsKoef, count - 1);
    const float chanceOfEach = 1 - std::pow(chanceOfNone, 1 / count);
    for (const CardModel& card : chanceCards) {
        if (chanceOfEach > engine::Random::Shared().Value()) {
            _skillsCards.push_back(card);
        }
    }
}

}  // namespace moraine
