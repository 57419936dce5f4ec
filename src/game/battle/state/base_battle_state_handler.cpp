/*
 * Gives the battle states shared access to the hero and switches hero and background between
 * running and standing. The level needs a hero before any of these is called, as the pointer is
 * followed unchecked.
 */
#include "game/battle/state/base_battle_state_handler.hpp"

#include "game/battle/characters/character_animation_controller.hpp"
#include "game/battle/characters/core_character.hpp"
#include "game/battle/i_battle_host.hpp"
#include "game/battle/model/moraine_level_data.hpp"
#include "game/battle/systems/level/background_system.hpp"

namespace moraine {

CoreCharacter& BaseBattleStateHandler::Hero() const {
    return *_levelData.LevelState.Character;
}

void BaseBattleStateHandler::StartRunning() const {
    _host.RequireSystem<BackgroundSystem>().ChangeState(BackgroundState::Infinity);
    Hero().AnimationController().WalkAnimation();
}

void BaseBattleStateHandler::StopRunning() const {
    Hero().AnimationController().IdleAnimation();
    _host.RequireSystem<BackgroundSystem>().ChangeState(BackgroundState::End);
}

}  // namespace moraine
