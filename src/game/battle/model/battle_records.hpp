#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.hpp"
#include "engine/core/ref.hpp"
#include "game/battle/model/vfx_type.hpp"
#include "game/battle/model/view_status_type.hpp"

namespace engine {
class Node;
}  // namespace engine

namespace moraine {

class BaseCharacter;
class BaseEnemy;

enum class StatusType { Slow = 1 };

// A status that lasts for some battle time.
struct StatusData {
    StatusType Type{};
    float StatusValue = 0;
    float Progress = 0;
    float Duration = 0;
    bool Active = false;
};

// One resolved hit.
struct DamageInfo {
    float Damage = 0;  // after `TakeDamage`, what was really dealt
    float HitRate = 0;
    bool IsCrit = false;
    bool IsMiss = false;
    bool IsHeal = false;
    bool IsMagic = false;
    bool IsCounterAttack = false;
    float CritPower = 0;  // the fraction that a critical hit adds
    std::vector<StatusData> Statuses = {};
};

// One floating text over a character.
struct StatusTask {
    engine::Ref<BaseCharacter> Character;
    moraine::ViewStatusType ViewStatusType{};
    float Value = 0;
};

struct HealData {
    float Heal = 0;  // a fraction of the maximum health; negative hurts
    moraine::VFXType VFXType = VFXType::None;
};

// A kill that waits to be paid. The enemy has usually been destroyed by then.
struct DieData {
    engine::Ref<BaseEnemy> Enemy;
};

// A request for a label at an enemy.
struct DropData {
    int GoldCount = 0;
    int XPCount = 0;
    engine::Ref<BaseEnemy> Enemy = nullptr;
    std::string Text = {};
};

// A request for an effect, either on a character or at a position.
struct VfxData {
    bool operator==(const VfxData&) const = default;

    VFXType Type = VFXType::None;
    engine::Ref<moraine::BaseCharacter> BaseCharacter = nullptr;
    engine::Ref<engine::Node> Transform = nullptr;  // its parent, if it needs one
    engine::Vec2 Position{0};
    float HideDuration = 0;  // battle seconds; on a character the effect's own duration counts
};

// One turn of a fight.
struct BattleQueueData {
    engine::Ref<BaseCharacter> Character;
    bool IsCounterAttack = false;
};

}  // namespace moraine
