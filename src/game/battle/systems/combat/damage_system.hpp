#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/task.hpp"
#include "foundation/models/stat_name.hpp"
#include "game/battle/i_system.hpp"
#include "game/battle/model/battle_records.hpp"
#include "game/battle/model/character_state.hpp"
#include "game/battle/pools/object_pool.hpp"

namespace moraine {

class DamageCanvas;
class EnemyDamage;
class MoraineLevelData;
struct DamageData;

// Resolves every queued hit: crit, dodge or counter, damage, kill and combo, and the end of the attack.
class DamageSystem : public ISystem, public engine::Scope {
public:
    DamageSystem(MoraineLevelData& levelData, const DamageCanvas& damageCanvas);

    // Reports the kills whose enemies are still falling, for a level that ends before they have gone.
    void ReportKillsNow();

    void OnUpdate() override;
    void Dispose() override { Cancel(); }

private:
    struct CompleteAttackData {
        engine::Ref<BaseCharacter> Author;
        CharacterState State;
    };

    void ApplyDamage(DamageData& hit);
    void ApplyAbilityHit(DamageData& hit);
    void ApplyCharacterHit(DamageData& hit);
    DamageInfo RollHit(const DamageData& hit);
    bool Roll(const BaseCharacter& character, StatName chance);
    bool IsLastHitOfAttack(BaseCharacter& author);
    CharacterState ComboAttackCheck(const BaseCharacter& author, CharacterState state);
    void DamageView(const BaseCharacter& target, const DamageInfo& info);

    void RemoveIfKilled(const DamageData& hit);
    engine::Task<> DieAnimationDelay(engine::Ref<BaseEnemy> enemy);
    engine::Task<> CompleteAttack(CompleteAttackData attack);

    MoraineLevelData& _levelData;
    engine::Random _rand = engine::Random::Fork();
    CopyStack<EnemyDamage> _enemyDamagePool;
    std::optional<CompleteAttackData> _completeAttackData;  // the last of this frame's hits decides
    std::vector<engine::Ref<BaseEnemy>> _unreportedKills;
};

}  // namespace moraine
