/*
 * Defines a card as plain data, together with the enumerations that classify it. The
 * Boost.Describe lists make enumerators and fields available to reflection by name. They are kept
 * by hand, so each addition has to be made in both places.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "foundation/models/stat_name.hpp"

namespace moraine {

// Counting starts at 1, so a value-initialised rarity is 0 and equals none of these.
enum class CardRarity { Common = 1, Uncommon, Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(CardRarity, Common, Uncommon, Rare, Epic, Legendary)

enum class CardType { Stat, Skill };
BOOST_DESCRIBE_ENUM(CardType, Stat, Skill)

enum class CardUseType { Hold, Use };
BOOST_DESCRIBE_ENUM(CardUseType, Hold, Use)

// When a card acts in a fight.
enum class CardCondition {
    Base,
    EveryTurn,
    EveryLoop,
    EveryCombo,
    EveryCounterAttack,
    EveryEvasion,
    EveryCrit,
    EveryAttack,
    FirstTurn
};
BOOST_DESCRIBE_ENUM(CardCondition, Base, EveryTurn, EveryLoop, EveryCombo, EveryCounterAttack, EveryEvasion,
                    EveryCrit, EveryAttack, FirstTurn)

// A card's effect.
enum class CardName {
    Heal = 1,
    Attack,
    Defense,
    MaxHealth,
    BoostAttackNextRound,
    ComboAttack,
    CritChance,
    CritDamage,
    // The explicit numbers leave gaps: CritDamage is 8, this is 10, Evasion is 12 and Ricochet 14.
    // An enumerator inserted in the middle shifts those after it, up to the next explicit number.
    BonusProjectile = 10,
    Lifesteal,
    Evasion,
    Ricochet = 14,
    Fury,
    DoubleXP = 22,
    MoreAcorns,
    CounterAttack = 25,
    EvasionAttack,
    CounterAttackAttack,
    ComboAttackAttack,
    HpProtectionDown,
    AttackHpDown,
    ProtectionHpDown,
    BigHpProtectionDown,
    BigAttackHpDown,
    BigProtectionAttackDown,
    AttackHpProtection,
    BigAttackHpProtection,
    Fireball,
    Lightning,
    BackAttack,
    MiniRockets,
    Mine,
    CritHeal
};
BOOST_DESCRIBE_ENUM(CardName, Heal, Attack, Defense, MaxHealth, BoostAttackNextRound, ComboAttack, CritChance,
                    CritDamage, BonusProjectile, Lifesteal, Evasion, Ricochet, Fury, DoubleXP, MoreAcorns,
                    CounterAttack, EvasionAttack, CounterAttackAttack, ComboAttackAttack, HpProtectionDown,
                    AttackHpDown, ProtectionHpDown, BigHpProtectionDown, BigAttackHpDown,
                    BigProtectionAttackDown, AttackHpProtection, BigAttackHpProtection, Fireball, Lightning,
                    BackAttack, MiniRockets, Mine, CritHeal)

// One card. It is a value: every copy is a deep copy.
struct CardModel {
    // Compares every field, including the stats and the texts. The dealer matches cards by Id
    // alone.
    bool operator==(const CardModel&) const = default;

    int Id = 0;
    CardName Name{};
    CardRarity Rarity{};
    CardUseType UseType = CardUseType::Hold;
    CardType Type = CardType::Stat;
    CardCondition Condition = CardCondition::Base;
    StatMap Stats;
    float Value = 0;
    std::string NameLocale;
    std::string DescriptionLocale;
    std::string IconKey;
    bool Infinity = false;  // stays in the deck when taken
    bool IsChanceCard = false;
    // Zero-based and compared with CardsController::FirstShowCount: {0, 2} prefers the card in the
    // first and third offers. Without a value it is never preferred.
    std::optional<std::vector<int>> ForFirstShow;  // the offers of a run in which it is preferred
};
// The empty parentheses say that there are no base classes. A new field joins operator== by
// itself, but is described only once it is listed here.
BOOST_DESCRIBE_STRUCT(CardModel, (),
                      (Id, Name, Rarity, UseType, Type, Condition, Stats, Value, NameLocale,
                       DescriptionLocale, IconKey, Infinity, IsChanceCard, ForFirstShow))

}  // namespace moraine
