/*
 * Implements the live values, the clearing and the JSON form of a character record. Each setter
 * stores the value before it raises its event, so a subscriber that reads the record back sees the
 * new value.
 */
#include "foundation/user/character_data.hpp"

#include <utility>

#include "engine/data/binding.hpp"

namespace moraine {

void CharacterData::SetCurrentHealth(float value) {
    // The old value is kept for the event: going from 30 to 12 raises (30, 12).
    const float old = std::exchange(_currentHealth, value);
    CurrentHealthChanged.Raise(old, value);
}

void CharacterData::SetCurrentProtection(float value) {
    _currentProtection = value;
    ProtectionChanged.Raise(value);
}

void CharacterData::SetCurrentAttack(float value) {
    _currentAttack = value;
    DamageChanged.Raise(value);
}

void CharacterData::SetCurrentMaxHealth(float value) {
    _currentMaxHealth = value;
    MaxHealthChanged.Raise(value);
}

// BaseStatsData, Cards, the turn flags and the live values stay as they are.
void CharacterData::Dispose() {
    StatsForBattle.clear();
    HoldCards.clear();
    ToUseCards.clear();
    CurrentHealthChanged.Clear();
    ProtectionChanged.Clear();
    DamageChanged.Clear();
    MaxHealthChanged.Clear();
    TakeCard.Clear();
}

void CharacterData::ResetTurnFlags() {
    // The defaults are taken from a new record, so they are stated only in the class;
    // NeedCheckMulti therefore goes back to true, not false.
    const CharacterData fresh;
    CanAttack = fresh.CanAttack;
    NeedCheckMulti = fresh.NeedCheckMulti;
    IsCombo = fresh.IsCombo;
    IsDying = fresh.IsDying;
    NeedAttack = fresh.NeedAttack;
    Attacked = fresh.Attacked;
}

engine::Json ToJson(const CharacterData& data) {
    engine::Json json = engine::WriteMembers(data);
    // The save's format has these keys, always null.
    for (const char* key : {"Inventory", "CurrentHealthChanged", "ProtectionChanged", "DamageChanged",
                            "MaxHealthChanged", "TakeCard", "RemoveCard"}) {
        json.Set(key, nullptr);
    }
    return json;
}

}  // namespace moraine
