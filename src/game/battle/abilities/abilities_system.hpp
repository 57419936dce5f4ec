#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/data/ordered_map.hpp"
#include "foundation/config/abilities_model.hpp"
#include "game/battle/i_system.hpp"
#include "game/battle/model/character_state.hpp"

namespace moraine {

class BaseEnemy;
class MoraineLevelData;
class PoolManager;
struct CardModel;

// Uses the hero's queued abilities while it is in `UseAbilities`: timed ones one after another, the others at
// once. It owns and ticks the systems that carry them out.
class AbilitiesSystem : public ISystem {
public:
    // Two abilities of one type are an error.
    AbilitiesSystem(MoraineLevelData& levelData, const AbilitiesModel& abilitiesModel,
                    PoolManager& poolManager);

    // The hero goes to `nextState` when all are done.
    void UseAbility(const CardModel& cardModel, CharacterState nextState);
    // No ability picks its own target.
    engine::Ref<BaseEnemy> FindBestTarget() const { return nullptr; }

    void OnUpdate() override;

private:
    void ActivateQueued();
    void ActivateAbility(const std::shared_ptr<const BaseAbility>& ability);
    void AdvanceTimers();
    void DeactivateFinished();

    MoraineLevelData& _levelData;
    engine::OrderedMap<AbilityType, std::shared_ptr<const BaseAbility>> _abilities;
    std::vector<AbilityType> _needUseAbilities;  // each stays until it is finished
    std::vector<AbilityType> _abilitiesToDeactivate;
    engine::OrderedMap<AbilityType, float> _durationTimers;
    std::vector<std::unique_ptr<ISystem>> _baseAbilities;
    CharacterState _nextState = CharacterState::None;
};

}  // namespace moraine
