/*
 * Turns the records of the abilities table into objects of the class that each one's "Type"
 * selects. The list's reader calls the single-ability `ReadJson`, which reads the kind first and
 * then fills the chosen class from the same JSON object.
 */
#include "foundation/config/abilities_model.hpp"

#include "engine/data/binding.hpp"

namespace moraine {
namespace {

// The members are read while the concrete type is still known; through a `BaseAbility` reference,
// fields such as `RocketsCount` would not be bound.
template <class Ability>
std::shared_ptr<BaseAbility> ReadAbility(const engine::Json& json, engine::JsonContext& context) {
    auto ability = std::make_shared<Ability>();
    engine::ReadMembers(json, *ability, context);
    return ability;
}

std::shared_ptr<BaseAbility> ReadAbilityOf(AbilityType type, const engine::Json& json,
                                           engine::JsonContext& context) {
    switch (type) {
        case AbilityType::Fireball:
            return ReadAbility<FireballAbility>(json, context);
        case AbilityType::MiniRockets:
            return ReadAbility<MiniRocketsAbility>(json, context);
        case AbilityType::Lightning:
            return ReadAbility<LightningAbility>(json, context);
        case AbilityType::BackAttack:
            return ReadAbility<AirAttackAbility>(json, context);
        case AbilityType::Mine:
            return ReadAbility<MineAbility>(json, context);
        case AbilityType::CritHeal:
            return ReadAbility<CritHealAbility>(json, context);
        // `None` ends here. The null pointer marks a record without a class, so a new type stays
        // out of the list until it has a case above.
        default:
            return nullptr;
    }
}

}  // namespace

// Not in the unnamed namespace, where the list's reader would not find it.
static void ReadJson(const engine::Json& json, std::shared_ptr<BaseAbility>& ability,
                     engine::JsonContext& context) {
    auto type = AbilityType::None;
    engine::ReadKind(json, "Type", type, context);
    ability = ReadAbilityOf(type, json, context);
}

void ReadJson(const engine::Json& json, AbilityList& abilities, engine::JsonContext& context) {
    engine::ReadPolymorphicList(json, abilities, context);
}

}  // namespace moraine
