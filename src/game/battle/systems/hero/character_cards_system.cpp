/*
 * Applies the queued card changes to the hero's cards controller. Additions go before removals, so
 * a card queued for both in one update is added first and then taken away.
 */
#include "game/battle/systems/hero/character_cards_system.hpp"

#include "game/battle/characters/character_cards_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/drain.hpp"

namespace moraine {

namespace {

// Any rarity besides common and epic gets the legendary effect.
VFXType EffectOf(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common:
            return VFXType::CommonCard;
        case CardRarity::Epic:
            return VFXType::EpicCard;
        default:
            return VFXType::LegendaryCard;
    }
}

}  // namespace

void CharacterCardsSystem::OnUpdate() {
    CoreCharacter& hero = *_levelData.LevelState.Character;
    Drain(_levelData.CardsManager.CardsNeedAdd, [&](const CardModel& card) {
        hero.CardsController().AddCard(card);
        // Only held cards are marked with an effect. Naming the hero as its character makes
        // VFXSystem use the effect's own duration.
        if (card.UseType == CardUseType::Hold) {
            _levelData.VFXManager.VFX.push_back({.Type = EffectOf(card.Rarity), .BaseCharacter = hero});
        }
    });
    Drain(_levelData.CardsManager.CardsNeedRemove,
          [&](const CardModel& card) { hero.CardsController().RemoveCard(card); });
}

}  // namespace moraine
