/*
 * Translates between skill cards and abilities by searching one table in either direction, with a
 * fixed fallback where no row matches.
 */
#include "game/battle/abilities/cards_ability_util.hpp"

#include <algorithm>

namespace moraine {

namespace {

struct Skill {
    CardName Card;
    AbilityType Ability;
};

// Each card and each ability stands in one row, so the two conversions undo each other; the
// fallbacks None and Attack are in no row.
constexpr Skill Skills[] = {
    {CardName::Fireball, AbilityType::Fireball},
    {CardName::Lightning, AbilityType::Lightning},
    {CardName::BackAttack, AbilityType::BackAttack},
    {CardName::MiniRockets, AbilityType::MiniRockets},
    {CardName::Mine, AbilityType::Mine},
    {CardName::CritHeal, AbilityType::CritHeal},
};

}  // namespace

AbilityType CardsAbilityUtil::CardAbilityConverter(CardName cardName) {
    const auto* skill = std::ranges::find(Skills, cardName, &Skill::Card);
    return skill != std::end(Skills) ? skill->Ability : AbilityType::None;
}

CardName CardsAbilityUtil::AbilityCardConverter(AbilityType ability) {
    const auto* skill = std::ranges::find(Skills, ability, &Skill::Ability);
    return skill != std::end(Skills) ? skill->Card : CardName::Attack;
}

}  // namespace moraine
