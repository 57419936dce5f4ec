/*
 * Turns WaitTurn into Attack for the living character that has the turn, which also restarts a
 * character sent back to WaitTurn for another attack.
 */
#include "game/battle/systems/combat/characters_turn_system.hpp"

#include "game/battle/characters/base_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"

namespace moraine {

void CharactersTurnSystem::OnUpdate() {
    const auto& character = _levelData.LevelState.TurnCharacter;
    if (IsAlive(character) && character->CurrentState() == CharacterState::WaitTurn) {
        character->ChangeState(CharacterState::Attack);
    }
}

}  // namespace moraine
