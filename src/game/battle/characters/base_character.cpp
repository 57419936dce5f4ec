/*
 * Runs one character's part in a fight: it takes hits, reads stats and turns battle events into
 * card effects. Construct must come before Init, which builds the controllers from the services,
 * and a derived class has to supply the character record. Apart from StartBattle, the event
 * methods go through Trigger, which applies cards and adds skills for one condition. StartBattle
 * switches to a snapshot of the stats, and GetStatValue and UpdateData work from it afterwards.
 */
#include "game/battle/characters/base_character.hpp"

#include <cmath>

#include <fmt/format.h>

#include "analytics/external/i_vibration_controller.hpp"
#include "engine/animation/skeleton_animation.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/register.hpp"
#include "game/battle/characters/character_abilities_controller.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/character_cards_controller.hpp"
#include "game/battle/characters/character_stats_controller.hpp"
#include "game/battle/i_battle_host.hpp"
#include "presentation/sound/sound_manager.hpp"

namespace moraine {

ENGINE_REGISTER(BaseCharacter, _healthBarTransform, _attackTransform, _targetObject, _meleeDamagePoint,
                _damageTransform, _vfxTransform, _skeleton, _impact, _vfxBone, _animationDictionary,
                _animationSpeedDictionary);

namespace {
constexpr int FirstTurnSkillUses = 3;

// Protection comes off before the crit, and not at all for magic. A hit of 30 against 12 leaves
// 18, and a CritPower of 0.5 makes that 27; the same hit as magic gives 45. Against a protection
// of 35 the plain hit falls to -5 and is raised to the minimum of 1.
float DamageDealt(const DamageInfo& hit, float protection) {
    float raw = hit.IsMagic ? hit.Damage : hit.Damage - protection;
    if (hit.IsCrit) {
        raw += raw * hit.CritPower;
    }
    return std::floor(std::max(raw, 1.0f));
}
}  // namespace

// Defined here because destroying the unique pointers needs the full controller types, which the
// header only forward-declares.
BaseCharacter::BaseCharacter() = default;
BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Construct(IVibrationController& vibrationController, SoundManager& soundManager) {
    _vibrationController = &vibrationController;
    _soundManager = &soundManager;
}

void BaseCharacter::Init(MoraineLevelData& moraineLevelData, IBattleHost& host) {
    _statsController = std::make_unique<CharacterStatsController>(*this, moraineLevelData);
    _animationController = std::make_unique<CharacterAnimationController>(
        *this, _animationDictionary, *_skeleton, *_vibrationController, *_soundManager);
    // Given the stats and animation controllers, so both have to exist before it.
    _cardsController =
        std::make_unique<CharacterCardsController>(*this, *_statsController, *_animationController);
    _abilitiesController = std::make_unique<CharacterAbilitiesController>(*this, host);
    host.Round().Subscribe(*this, [this](int round) { LoopComplete(round); });
}

void BaseCharacter::OnDestroy() {
    // The record may be absent if the character is destroyed before one was set.
    if (_characterData) {
        _characterData->Dispose();
    }
}

engine::SkeletonAnimation& BaseCharacter::SkeletonAnimation() const {
    return *_skeleton;
}

engine::Renderer& BaseCharacter::MeshRenderer() const {
    return *_skeleton;
}

float BaseCharacter::GetStatValue(StatName statName) const {
    return (_isBattle ? _characterData->StatsForBattle : _characterData->BaseStatsData).GetOr(statName);
}

void BaseCharacter::UpdateData() {
    _characterData->SetCurrentAttack(GetStatValue(StatName::Damage));
    _characterData->SetCurrentProtection(GetStatValue(StatName::Protection));
    _characterData->SetCurrentMaxHealth(GetStatValue(StatName::Health));
}

bool BaseCharacter::TakeDamage(DamageInfo& damageInfo) {
    moraine::CharacterData& data = *_characterData;
    // A hit on a dying character changes nothing, and damageInfo keeps its incoming value.
    if (data.IsDying) {
        return false;
    }
    damageInfo.Damage = DamageDealt(damageInfo, data.CurrentProtection());
    data.SetCurrentHealth(data.CurrentHealth() - damageInfo.Damage);
    const bool died = data.CurrentHealth() <= 0;

    TakeDamageAnimation();
    _vibrationController->VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    _soundManager->Play(AudioClipType::impact, {.MaxSameClip = 5});
    if (died) {
        // Requested after the damage animation, which a fatal hit plays too.
        _animationController->DieAnimation();
    }
    return died;
}

void BaseCharacter::TakeDamageAnimation() {
    _animationController->TakeDamageAnimation();
    if (_impact) {
        _impact->SetAnimation("play", false);
        _impact->GetNode().SetActive(true);
    }
}

void BaseCharacter::ChangeAttackState(moraine::AttackState attackState) {
    engine::Log::Info(fmt::format("Change attack state: {}", attackState));
    _attackState = attackState;
}

void BaseCharacter::Die() {
    _characterData->SetActive(false);
}

void BaseCharacter::SetInFront(bool inFront) {
    // Acts only on a change, so repeated calls cannot push the order further. An order of 4
    // becomes 5 in front and 4 again afterwards; an unset one counts as 0.
    if (std::exchange(_isInFront, inFront) != inFront) {
        _skeleton->SortingOrder = _skeleton->SortingOrder.value_or(0) + (inFront ? 1 : -1);
    }
}

void BaseCharacter::StartBattle() {
    // The snapshot comes before the flag, because GetStatValue reads from it as soon as _isBattle
    // is set.
    _statsController->SaveStatsForBattle();
    _isBattle = true;
    // First-turn skills are added three times but the cards are used once, which is why this does
    // not go through Trigger.
    for (int i = 0; i < FirstTurnSkillUses; ++i) {
        _abilitiesController->AddSkillsByConditions(CardCondition::FirstTurn);
    }
    _cardsController->UseConditionsCards(CardCondition::FirstTurn);
}

void BaseCharacter::Attack() {
    Trigger(CardCondition::EveryAttack);
}

void BaseCharacter::Crit() {
    Trigger(CardCondition::EveryCrit);
}

void BaseCharacter::Evasion() {
    Trigger(CardCondition::EveryEvasion);
}

void BaseCharacter::ComboAttack() {
    Trigger(CardCondition::EveryCombo);
    // Cleared last, so the cards and skills above still run with the flag as it was.
    _characterData->NeedCheckMulti = false;
}

void BaseCharacter::CounterAttack() {
    Trigger(CardCondition::EveryCounterAttack);
}

void BaseCharacter::TurnStart() {
    Trigger(CardCondition::EveryTurn);
}

void BaseCharacter::LoopComplete(int /*round*/) {
    Trigger(CardCondition::EveryLoop);
}

void BaseCharacter::Trigger(CardCondition condition) {
    _cardsController->UseConditionsCards(condition);
    _abilitiesController->AddSkillsByConditions(condition);
}

bool IsAlive(const engine::Ref<BaseCharacter>& character) {
    // The null test must stay first, since the others dereference the character. Die is what
    // clears the active flag.
    return character && character->CharacterData().IsActive() && !character->CharacterData().IsDying;
}

}  // namespace moraine
