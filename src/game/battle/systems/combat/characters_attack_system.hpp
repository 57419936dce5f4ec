/*
 * Declares the system that performs attacks, with one timer and one completion subscription as its
 * working state. OnUpdate picks the attack, WindUp holds the blow back, and a member function
 * pointer selects shot or strike when the time is up.
 */
#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/task.hpp"
#include "foundation/utils/timer_util.hpp"
#include "game/battle/i_system.hpp"
#include "game/battle/model/character_state.hpp"

namespace moraine {

class BaseCharacter;
class IVibrationController;
class MoraineLevelData;
class PoolManager;
class SoundManager;
struct DamageData;

// Strikes or shoots for the character whose turn it is, and turns the attack's end into its next state.
class CharactersAttackSystem : public ISystem, public engine::Scope {
public:
    CharactersAttackSystem(MoraineLevelData& levelData, PoolManager& poolManager, SoundManager& soundManager,
                           IVibrationController& vibrationController)
        : _levelData(levelData),
          _poolManager(poolManager),
          _soundManager(soundManager),
          _vibrationController(vibrationController) {}

    void OnUpdate() override;
    // Stops the timer as well as the scope's tasks, since a pending wind-up would otherwise still
    // refer to this system.
    void Dispose() override;

private:
    using Character = engine::Ref<BaseCharacter>;
    using Blow = void (CharactersAttackSystem::*)(BaseCharacter& attacker, BaseCharacter& target);

    void Dispatch(BaseCharacter& attacker);
    void RangeAttack(BaseCharacter& attacker);
    void MeleeAttack(BaseCharacter& attacker);
    // Takes a Ref by value because the coroutine goes on after its caller has returned.
    engine::Task<> MeleeAttackCompleted(Character attacker, CharacterState state);

    // Replaces the subscription of the previous attack, so call it once per attack and before the
    // event can be raised.
    void OnceCompleted(BaseCharacter& attacker, std::function<void(CharacterState)> action);
    void WindUp(Character attacker, float seconds, Blow blow);
    void Shoot(BaseCharacter& attacker, BaseCharacter& target);
    void Strike(BaseCharacter& attacker, BaseCharacter& target);

    bool IsHero(const BaseCharacter& character) const;
    Character GetTarget(const BaseCharacter& attacker) const;

    // Held by reference and not owned, so these four must outlive the system.
    MoraineLevelData& _levelData;
    PoolManager& _poolManager;
    SoundManager& _soundManager;
    IVibrationController& _vibrationController;
    // One of each serves everybody, since one character attacks at a time.
    TimerUtil _timer;
    engine::Subscription _completion;
};

}  // namespace moraine
