/*
 * Moves a melee attacker to its target and back while it is in the Attack state. The attack state
 * is shared with CharactersAttackSystem: this code brings it from None through MoveForward to
 * Attack, the strike turns it to MoveBackward, and the return run ends at None. The start and
 * target points are kept from the beginning of the run for both directions.
 */
#include "game/battle/systems/combat/characters_move_system.hpp"

#include <cmath>

#include "game/battle/characters/base_enemy.hpp"
#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/move_towards.hpp"

namespace moraine {

void CharactersMoveSystem::OnUpdate() {
    const engine::Ref<BaseCharacter> character = _levelData.LevelState.TurnCharacter;
    if (!IsAlive(character) || character->CharacterData().AttackType != AttackType::Melee ||
        character->CurrentState() != CharacterState::Attack) {
        return;
    }
    if (character->AttackState() == AttackState::None) {
        if (!_levelData.EnemiesManager.AnyActive()) {
            return character->ChangeState(CharacterState::TurnEnd);
        }
        // Sets MoveForward, so the check below already takes the first step in this update.
        BeginRun(*character);
    }

    if (character->AttackState() == AttackState::MoveForward && RunTo(*character, _movePoint)) {
        character->ChangeAttackState(AttackState::Attack);
    } else if (character->AttackState() == AttackState::MoveBackward && RunTo(*character, _startPoint)) {
        EndRun(*character);
    }
}

void CharactersMoveSystem::BeginRun(BaseCharacter& character) {
    _startPoint = character.GetNode().WorldPosition();
    _movePoint = GetMovePoint(character);
    character.ChangeAttackState(AttackState::MoveForward);
}

engine::Vec2 CharactersMoveSystem::GetMovePoint(const BaseCharacter& character) const {
    const BaseCharacter& hero = *_levelData.LevelState.Character;
    // Relies on OnUpdate having checked AnyActive() before the run begins.
    const BaseCharacter& target = &character == &hero ? *_levelData.EnemiesManager.Enemies.front() : hero;
    return {target.MeleeDamagePoint().WorldPosition().x, character.GetNode().WorldPosition().y};
}

bool CharactersMoveSystem::RunTo(BaseCharacter& character, engine::Vec2 point) const {
    const TimeConfig& time = _levelData.TimeConfig;
    // Distance over MoveTime makes a long run take as long as a short one. At scale 1, 600 units
    // in 0.5 seconds give 1200 per second, or 24 units for a delta of 0.02.
    const float speed =
        std::abs(_movePoint.x - _startPoint.x) / time.MoveTime() * _levelData.LevelState.SceneScale();
    MoveTowards(character.GetNode(), point, speed * time.GetTimeDelta());
    if (std::abs(character.GetNode().WorldPosition().x - point.x) >= 1) {
        return false;
    }
    // Snaps the last stretch of under 1 unit, so that small errors don't add up over many runs.
    character.GetNode().SetWorldPosition(point);
    return true;
}

void CharactersMoveSystem::EndRun(BaseCharacter& character) {
    character.SetInFront(false);
    // None lets a following attack begin with a new run.
    character.ChangeAttackState(AttackState::None);
    character.AnimationController().IdleAnimation();
    character.ChangeState(character.NextState);
}

}  // namespace moraine
