#pragma once

#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"
#include "foundation/models/stat_name.hpp"
#include "game/battle/model/attack_types.hpp"
#include "game/battle/model/vfx_type.hpp"

namespace moraine {

class BaseCharacter;
class BaseProjectile;

// One attack, from its launch to its last hit. Its projectile and the queue of hits share it.
struct DamageData {
    engine::Ref<BaseCharacter> GetCurrentTarget() const { return Targets.at(TargetIndex); }
    engine::Vec2 GetTargetPos() const { return TargetsPos.at(TargetIndex); }
    bool HasNextTarget() const { return TargetIndex + 1 < std::ssize(Targets); }
    void ChangeTarget() { ++TargetIndex; }
    void SetDamageTarget() { DamageTarget = GetCurrentTarget(); }

    engine::Ref<BaseProjectile> Projectile;
    bool Died = false;                  // this hit killed its target
    engine::Ref<BaseCharacter> Author;  // none for an ability
    std::vector<engine::Ref<BaseCharacter>> Targets;
    StatMap AttackStats;     // of an ability
    float AttackDamage = 0;  // of a character
    std::vector<engine::Vec2> TargetsPos;
    engine::Ref<BaseCharacter> DamageTarget;
    VFXType AfterHitVFX = VFXType::None;
    bool IsCharacter = false;  // so it can crit, be dodged and be countered
    bool IsMagic = false;      // protection does not reduce it
    int Speed = 0;             // twice the units that it flies in a second
    int TargetIndex = 0;
    ProjectileType Type = ProjectileType::Default;
};

}  // namespace moraine
