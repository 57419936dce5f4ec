#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.hpp"
#include "foundation/user/character_data.hpp"
#include "game/battle/characters/animation_key.hpp"
#include "game/battle/model/battle_records.hpp"
#include "game/battle/model/character_state.hpp"

namespace engine {
class Renderer;
class SkeletonAnimation;
}  // namespace engine

namespace moraine {

class CharacterAbilitiesController;
class CharacterAnimationController;
class CharacterCardsController;
class CharacterStatsController;
class IBattleHost;
class IVibrationController;
class MoraineLevelData;
class SoundManager;

// The hero or an enemy: its record, its state in a fight, its anchors and the damage rule.
class BaseCharacter : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    BaseCharacter();
    ~BaseCharacter() override;

    void Construct(IVibrationController& vibrationController, SoundManager& soundManager);

    // Writes what was dealt back into `damageInfo`. True when this hit killed the character.
    virtual bool TakeDamage(DamageInfo& damageInfo);
    virtual void TakeDamageAnimation();
    virtual void ChangeState(CharacterState characterState) = 0;
    void ChangeAttackState(moraine::AttackState attackState);
    void Die();

    // From the battle snapshot during a fight, else from the base stats; 0 when it is missing.
    float GetStatValue(StatName statName) const;
    // Brings the record's current attack, protection and maximum health up to the stats.
    void UpdateData();

    // Each applies the stat cards of its condition and queues its skill cards.
    void StartBattle();
    void Attack();
    void Crit();
    void Evasion();
    void ComboAttack();
    void CounterAttack();
    void TurnStart();
    void LoopComplete(int round);

    // Draws the character over its opponent, for the time of a melee strike.
    void SetInFront(bool inFront);

    moraine::CharacterData& CharacterData() const { return *_characterData; }
    CharacterState CurrentState() const { return _state; }
    moraine::AttackState AttackState() const { return _attackState; }

    // These four exist from `Init` on.
    CharacterCardsController& CardsController() const { return *_cardsController; }
    CharacterStatsController& StatsController() const { return *_statsController; }
    CharacterAnimationController& AnimationController() const { return *_animationController; }
    CharacterAbilitiesController& AbilitiesController() const { return *_abilitiesController; }

    engine::Node& HealthBarTransform() const { return *_healthBarTransform; }
    engine::Node& DamageTransform() const { return *_damageTransform; }
    engine::Node& MeleeDamagePoint() const { return *_meleeDamagePoint; }  // where an attacker stands
    engine::Node& RangeAttackTransform() const { return *_attackTransform; }
    engine::Node& TargetObject() const { return *_targetObject; }
    engine::Node& VfxTransform() const { return *_vfxTransform; }
    engine::SkeletonAnimation& SkeletonAnimation() const;
    engine::Renderer& MeshRenderer() const;
    const std::string& VfxBone() const { return _vfxBone; }
    const CharacterAnimationDictionary& AnimationDictionary() const { return _animationDictionary; }

    engine::Event<CharacterState> AttackCompleted;    // with the state to take next
    CharacterState NextState = CharacterState::None;  // after the run back
    bool IsFirstAttack = false;                       // of this turn

protected:
    void Init(MoraineLevelData& moraineLevelData, IBattleHost& host);
    void OnDestroy() override;

    std::unique_ptr<moraine::CharacterData> _characterData;
    CharacterState _state = CharacterState::None;
    bool _isBattle = false;

private:
    void Trigger(CardCondition condition);

    engine::Ref<engine::Node> _healthBarTransform;
    engine::Ref<engine::Node> _attackTransform;
    engine::Ref<engine::Node> _targetObject;
    engine::Ref<engine::Node> _meleeDamagePoint;
    engine::Ref<engine::Node> _damageTransform;
    engine::Ref<engine::Node> _vfxTransform;
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Ref<engine::SkeletonAnimation> _impact;  // optional; flashes at every hit
    std::string _vfxBone;
    CharacterAnimationDictionary _animationDictionary;
    CharacterAnimationSpeedDictionary _animationSpeedDictionary;

    IVibrationController* _vibrationController = nullptr;
    SoundManager* _soundManager = nullptr;
    moraine::AttackState _attackState = moraine::AttackState::None;
    bool _isInFront = false;
    std::unique_ptr<CharacterStatsController> _statsController;
    std::unique_ptr<CharacterAnimationController> _animationController;
    std::unique_ptr<CharacterCardsController> _cardsController;
    std::unique_ptr<CharacterAbilitiesController> _abilitiesController;
};

// Whether the character exists, takes part in the fight and has had no fatal hit.
bool IsAlive(const engine::Ref<BaseCharacter>& character);

}  // namespace moraine
