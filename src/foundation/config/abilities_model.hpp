/*
 * Defines the records of the abilities table as a small hierarchy: shared figures in the base, and
 * extra ones in the classes that need them. The describe macros tell the JSON reader which members
 * to bind, so a new field must also be entered in its class's macro.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/data/enum_names.hpp"

namespace engine {
class Json;
class JsonContext;
}  // namespace engine

namespace moraine {

// Unnumbered entries count on from the last number: after `Lightning` = 8, `BackAttack` is 9,
// `Mine` 10 and `CritHeal` 11. The content rules walk the described values and refuse an update's
// table that lacks an ability for one of them, `None` excepted.
enum class AbilityType { None = 0, Fireball = 1, MiniRockets = 6, Lightning = 8, BackAttack, Mine, CritHeal };
BOOST_DESCRIBE_ENUM(AbilityType, None, Fireball, MiniRockets, Lightning, BackAttack, Mine, CritHeal)

enum class AbilityUseType { None, Active, Stat };
BOOST_DESCRIBE_ENUM(AbilityUseType, None, Active, Stat)

// The figures of an ability that a skill card grants.
struct BaseAbility {
    virtual ~BaseAbility() = default;

    int Id = 0;
    AbilityUseType UseType = AbilityUseType::None;
    AbilityType Type = AbilityType::None;
    float Countdown = 0;
    // In seconds. For an `Active` ability the fight waits this long, so the content rules refuse
    // an update's value above `LongestWait`.
    float Duration = 0;
    float AbilityVfx = 0;
    std::string Desc;
};
BOOST_DESCRIBE_STRUCT(BaseAbility, (), (Id, UseType, Type, Countdown, Duration, AbilityVfx, Desc))

struct ActiveAbility : BaseAbility {
    float Radius = 0;
    float Damage = 0;
};
BOOST_DESCRIBE_STRUCT(ActiveAbility, (BaseAbility), (Radius, Damage))

struct StatAbility : BaseAbility {};
// The class adds nothing, but the macro must still name the base, through which the inherited
// members are found.
BOOST_DESCRIBE_STRUCT(StatAbility, (BaseAbility), ())

struct FireballAbility : ActiveAbility {};
BOOST_DESCRIBE_STRUCT(FireballAbility, (ActiveAbility), ())

struct MiniRocketsAbility : ActiveAbility {
    int RocketsCount = 3;
};
BOOST_DESCRIBE_STRUCT(MiniRocketsAbility, (ActiveAbility), (RocketsCount))

struct LightningAbility : ActiveAbility {
    int Targets = 0;
};
BOOST_DESCRIBE_STRUCT(LightningAbility, (ActiveAbility), (Targets))

// The class of `AbilityType::BackAttack`.
struct AirAttackAbility : ActiveAbility {};
BOOST_DESCRIBE_STRUCT(AirAttackAbility, (ActiveAbility), ())

struct MineAbility : ActiveAbility {};
BOOST_DESCRIBE_STRUCT(MineAbility, (ActiveAbility), ())

struct CritHealAbility : StatAbility {
    float HealValue = 0;
};
BOOST_DESCRIBE_STRUCT(CritHealAbility, (StatAbility), (HealValue))

using AbilityList = std::vector<std::shared_ptr<BaseAbility>>;

// An ability's "Type" picks its class; one without a class is skipped.
void ReadJson(const engine::Json& json, AbilityList& abilities, engine::JsonContext& context);

struct AbilitiesModel {
    AbilityList Abilities;
};
BOOST_DESCRIBE_STRUCT(AbilitiesModel, (), (Abilities))

}  // namespace moraine
