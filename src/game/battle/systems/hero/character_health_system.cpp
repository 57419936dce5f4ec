/*
 * Sets the hero's health at the start, shifts it when the maximum changes, and heals from cards
 * and from the heal queue. Both sources of healing end in Heal, which keeps the limits and reports
 * the result. The last known maximum is stored, because the change event brings only the new one.
 */
#include "game/battle/systems/hero/character_health_system.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/utils/math_utils.hpp"
#include "game/battle/characters/character_cards_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

CharacterHealthSystem::CharacterHealthSystem(CoreCharacter& character, MoraineLevelData& levelData)
    : _character(character), _levelData(levelData), _maxHealth(character.GetStatValue(StatName::Health)) {
    character.CharacterData().SetCurrentHealth(_maxHealth);
    character.CharacterData().MaxHealthChanged.Subscribe(*this, &CharacterHealthSystem::OnMaxHealthChanged);
}

void CharacterHealthSystem::OnMaxHealthChanged(float maxHealth) {
    // The exchange stores the new maximum and returns the old one. From 100 to 120, a health of 50
    // becomes 70; from 120 to 60, a health of 40 would be -20 and is held at 1.
    const float change = maxHealth - std::exchange(_maxHealth, maxHealth);
    if (change != 0) {
        CharacterData& data = _character->CharacterData();
        data.SetCurrentHealth(std::max(data.CurrentHealth() + change, 1.0f));
    }
}

void CharacterHealthSystem::OnUpdate() {
    // At most one card is used per update. It is guarded so that a failure there does not stop the
    // queued heals.
    engine::Guarded([this] { UseHealCard(); });
    Drain(_levelData.CombatData.HealData, [this](const HealData& heal) {
        Heal(MathfExtensions::RoundMinOne(_character->CharacterData().CurrentMaxHealth() * heal.Heal),
             heal.VFXType);
    });
}

void CharacterHealthSystem::UseHealCard() {
    const std::vector<CardModel>& cards = _character->CharacterData().ToUseCards;
    const auto card = std::ranges::find(cards, CardName::Heal, &CardModel::Name);
    if (card == cards.end()) {
        return;
    }
    // The card lies in the hero's own list, so its value is read before the removal can change
    // that list.
    const float amount =
        MathfExtensions::RoundMinOne(_character->GetStatValue(StatName::Health) * card->Value);
    _character->CardsController().RemoveUseCard(*card);
    Heal(amount, VFXType::Heal);
}

void CharacterHealthSystem::Heal(float amount, VFXType effect) {
    CharacterData& data = _character->CharacterData();
    // At a maximum of 100, 90 and a heal of 25 stop at 100, while 10 and -30 end at 1.
    const float health =
        std::min(data.CurrentHealth() + std::ceil(amount), _character->GetStatValue(StatName::Health));
    data.SetCurrentHealth(health > 0 ? health : 1);

    if (amount < 0) {
        _levelData.ShowStatus(ViewStatusType::Damage, amount);
    } else {
        // The text shows the amount asked for, even where the maximum cut it short.
        _levelData.ShowStatus(ViewStatusType::Heal, amount);
        _levelData.VFXManager.VFX.push_back({.Type = effect, .BaseCharacter = _character});
    }
}

}  // namespace moraine
