#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "game/battle/model/attack_types.hpp"
#include "game/board/cards/card_model.hpp"

namespace engine {
class Json;
}

namespace moraine {

struct CharacterInventory;

// The record of the hero, and the base of every enemy's. A copy is deep and has no subscribers.
class CharacterData {
public:
    virtual ~CharacterData() = default;

    // The live values of a level, never saved. Every setter raises its event.
    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float value);
    float CurrentProtection() const { return _currentProtection; }
    void SetCurrentProtection(float value);
    float CurrentAttack() const { return _currentAttack; }
    void SetCurrentAttack(float value);
    float CurrentMaxHealth() const { return _currentMaxHealth; }
    void SetCurrentMaxHealth(float value);

    // Nothing equips a character, so there is none.
    const CharacterInventory* Inventory() const { return nullptr; }

    // Whether the character takes part in the fight.
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

    // Empties what belongs to a run, and drops the subscribers of all but `RemoveCard`.
    void Dispose();
    // Sets the turn flags and hit counters of the battle as a new record has them. They belong to a fight,
    // whatever a save holds of them.
    void ResetTurnFlags();

    StatMap BaseStatsData;
    std::vector<CardModel> Cards;
    moraine::ProjectileType ProjectileType = ProjectileType::Default;
    moraine::AttackType AttackType = AttackType::Melee;
    StatMap StatsForBattle;
    std::vector<CardModel> HoldCards;
    std::vector<CardModel> ToUseCards;
    bool CanAttack = false;
    bool NeedCheckMulti = true;
    bool IsCombo = false;
    bool IsDying = false;
    int NeedAttack = 0;
    int Attacked = 0;

    engine::Event<float, float> CurrentHealthChanged;  // old, new
    engine::Event<float> ProtectionChanged;
    engine::Event<float> DamageChanged;
    engine::Event<float> MaxHealthChanged;
    engine::Event<const CardModel&> TakeCard;
    engine::Event<const CardModel&> RemoveCard;

private:
    float _currentHealth = 0;
    float _currentProtection = 0;
    float _currentAttack = 0;
    float _currentMaxHealth = 0;
    bool _isActive = false;
};
BOOST_DESCRIBE_STRUCT(CharacterData, (),
                      (BaseStatsData, Cards, ProjectileType, AttackType, StatsForBattle, HoldCards,
                       ToUseCards, CanAttack, NeedCheckMulti, IsCombo, IsDying, NeedAttack, Attacked))

engine::Json ToJson(const CharacterData& data);

}  // namespace moraine
