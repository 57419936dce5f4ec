/*
 * Turns played cards into running abilities. UseAbility queues the card's ability type and
 * remembers the state that the hero goes to afterwards. OnUpdate works through that queue only
 * while the hero is in the UseAbilities state: it starts what may start, counts the timers down
 * and removes what has ended, and an empty queue sends the hero on. Started abilities are handed
 * over through the lists in the battle context.
 */
#include "game/battle/abilities/abilities_system.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "game/battle/abilities/ability_systems.hpp"
#include "game/battle/abilities/cards_ability_util.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

AbilitiesSystem::AbilitiesSystem(MoraineLevelData& levelData, const AbilitiesModel& abilitiesModel,
                                 PoolManager& poolManager)
    : _levelData(levelData) {
    for (const auto& ability : abilitiesModel.Abilities) {
        _abilities.Add(ability->Type, ability);
    }
    // These systems are created whether or not their abilities are configured, and are updated in
    // this order.
    _baseAbilities.push_back(std::make_unique<FireballAbilitySystem>(levelData, poolManager));
    _baseAbilities.push_back(std::make_unique<MiniRocketsAbilitySystem>(levelData, poolManager));
    _baseAbilities.push_back(std::make_unique<LightningAbilitySystem>(levelData, poolManager));
    _baseAbilities.push_back(std::make_unique<BackAbilitySystem>(levelData, poolManager));
    _baseAbilities.push_back(std::make_unique<MineAbilitySystem>(levelData, poolManager));
    _baseAbilities.push_back(std::make_unique<CritHealAbilitySystem>(levelData, poolManager));
}

void AbilitiesSystem::UseAbility(const CardModel& cardModel, CharacterState nextState) {
    // Set even for a card without an ability: if nothing else is queued, the next update in the
    // UseAbilities state moves the hero straight on.
    _nextState = nextState;
    const AbilityType type = CardsAbilityUtil::CardAbilityConverter(cardModel.Name);
    // Only configured types enter the queue, and ActivateQueued relies on that when it looks them
    // up.
    if (_abilities.Contains(type)) {
        _needUseAbilities.push_back(type);
    } else if (type != AbilityType::None) {
        engine::Log::Error(fmt::format("The ability {} is not configured", type));
    }
}

void AbilitiesSystem::OnUpdate() {
    // Runs before the check of the hero's state, so the systems keep updating in every state.
    for (const auto& system : _baseAbilities) {
        engine::Guarded([&] { system->OnUpdate(); });
    }

    CoreCharacter& hero = *_levelData.LevelState.Character;
    if (hero.CurrentState() != CharacterState::UseAbilities) {
        return;
    }
    if (_levelData.EnemiesManager.AnyActive()) {
        ActivateQueued();
        AdvanceTimers();
        DeactivateFinished();
    } else {
        // With no active enemy left, waiting and running uses are both dropped, so the hero leaves
        // the state in this same update.
        _needUseAbilities.clear();
        _durationTimers.clear();
    }
    if (_needUseAbilities.empty()) {
        hero.ChangeState(_nextState);
    }
}

void AbilitiesSystem::ActivateQueued() {
    // Entries stay in the queue while they run, and DeactivateFinished removes them. Stat
    // abilities and the heal start and finish within one update, while a timed ability waits until
    // no timer is left, so two timed ones run one after the other.
    for (const AbilityType type : _needUseAbilities) {
        const auto& ability = _abilities.At(type);
        // The heal has no timer to end it, whatever use its configuration states.
        if (ability->UseType == AbilityUseType::Stat || type == AbilityType::CritHeal) {
            ActivateAbility(ability);
            _abilitiesToDeactivate.push_back(type);
        } else if (_durationTimers.empty()) {
            ActivateAbility(ability);
        }
    }
}

void AbilitiesSystem::ActivateAbility(const std::shared_ptr<const BaseAbility>& ability) {
    BattleContext& battle = _levelData.BattleContext;
    if (auto active = std::dynamic_pointer_cast<const ActiveAbility>(ability)) {
        _durationTimers.Set(ability->Type, ability->Duration);
        battle.ActiveAbilities.push_back(std::move(active));
    } else if (auto stat = std::dynamic_pointer_cast<const StatAbility>(ability)) {
        battle.ActiveStatAbilities.push_back(std::move(stat));
    }
}

void AbilitiesSystem::AdvanceTimers() {
    for (auto& [type, timeLeft] : _durationTimers) {
        // The time is tested before it is reduced: a duration of 1 with steps of 0.5 reaches 0 in
        // the second update and ends in the third.
        if (timeLeft > 0) {
            timeLeft -= _levelData.TimeConfig.GetTimeDelta();
        } else if (std::ranges::count(_abilitiesToDeactivate, type) == 0) {
            _abilitiesToDeactivate.push_back(type);
        }
    }
}

void AbilitiesSystem::DeactivateFinished() {
    // The list is emptied as it is taken, so each finished use is handled once.
    for (const AbilityType type : std::exchange(_abilitiesToDeactivate, {})) {
        _durationTimers.Erase(type);
        // Only the first match goes, so a timed ability queued twice also runs twice.
        if (const auto queued = std::ranges::find(_needUseAbilities, type);
            queued != _needUseAbilities.end()) {
            _needUseAbilities.erase(queued);
        }
    }
}

}  // namespace moraine
