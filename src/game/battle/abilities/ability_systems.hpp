#pragma once

#include "foundation/utils/timer_util.hpp"
#include "game/battle/abilities/base_ability_system.hpp"

namespace moraine {

// One ball of fire, after a short wind-up.
class FireballAbilitySystem : public BaseAbilitySystem {
public:
    using BaseAbilitySystem::BaseAbilitySystem;
    void OnUpdate() override;

private:
    TimerUtil _windUp;
};

// A volley, spread evenly over the ability's duration less the last rocket's flight.
class MiniRocketsAbilitySystem : public BaseAbilitySystem {
public:
    using BaseAbilitySystem::BaseAbilitySystem;
    void OnUpdate() override;

private:
    void BeginVolley();
    void AdvanceVolley();

    std::shared_ptr<const MiniRocketsAbility> _rockets;  // of the volley under way
    TimerUtil _leadIn;
    float _elapsedTime = 0;
    int _rocketsFired = 0;
};

// From above.
class LightningAbilitySystem : public BaseAbilitySystem {
public:
    using BaseAbilitySystem::BaseAbilitySystem;
    void OnUpdate() override;
};

// From behind.
class BackAbilitySystem : public BaseAbilitySystem {
public:
    using BaseAbilitySystem::BaseAbilitySystem;
    void OnUpdate() override;
};

// From below.
class MineAbilitySystem : public BaseAbilitySystem {
public:
    using BaseAbilitySystem::BaseAbilitySystem;
    void OnUpdate() override;
};

// Heals the hero after a critical hit.
class CritHealAbilitySystem : public BaseAbilitySystem {
public:
    using BaseAbilitySystem::BaseAbilitySystem;
    void OnUpdate() override;
};

}  // namespace moraine
